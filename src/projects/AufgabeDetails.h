#pragma once

#include "projects/DetailTexts.h"

#include <QList>
#include <QString>

#include <optional>

// What the task details page shows, without any window. Queries bind the task
// key; database errors are thrown as TDatabaseError.

// One task with the name and colour text of its project, texts as stored.
struct AufgabeDetails {
    QString Bezeichnung;
    QString Beschreibung;
    QString Termin;
    QString Fertig;
    QString Projektname;
    QString Farbe;
};

// The task of that key, or nothing when there is no such row.
std::optional<AufgabeDetails> LoadAufgabeDetails(const QString &aufgabeID);

// "Projekt - Aufgabe".
QString AufgabeTitle(const AufgabeDetails &details);
// "Fertigstellung bis dd.mm.yyyy", or the placeholder "Keine Fertigstellung angegeben".
DetailLine TerminLine(const QString &stored);
// "Abgeschlossen am dd.mm.yyyy", or the placeholder "Noch nicht abgeschlossen".
DetailLine FertigLine(const QString &stored);

// The lines of the stored activities joined with "/"; a trailing line break
// adds no empty activity.
QString ActivitiesText(const QString &aStored);

// One time entry as the list shows it.
struct ErfassungRow {
    QString ErfassungID;
    QString Start; // "dd.mm.yyyy hh:mm"
    QString ende;
    QString Pause; // "hh:mm"
    QString zeit; // the entry's duration, rounded by aRoundTime
    QString Taetigkeiten;
};

// The statement that reads a task's entries, bound to :AufgabeID.
QString ErfassungRowsSQL();
// The entries of the task, oldest first by start date and time.
QList<ErfassungRow> LoadErfassungRows(const QString &aufgabeID, int roundTime);

// The three sum lines; "-" where the sums are empty.
struct AufgabeSummen {
    QString erfasst = QStringLiteral("Erfasst: -");
    QString pausen = QStringLiteral("Pausen: -");
    QString arbeitszeit = QStringLiteral("Arbeitszeit: -");
};

// The sums of the task's entries, summed as the evaluation sums them and
// rounded by roundTime.
AufgabeSummen LoadAufgabeSummen(const QString &aufgabeID, int roundTime);

// " Tempulinen (n)".
QString ErfassungenTitle(int count);

// Deletes the entry in one transaction; false (and nothing changed) on a
// database failure.
bool DeleteErfassungRecord(const QString &erfassungID);
