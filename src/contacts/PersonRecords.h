#pragma once

#include "common/SharedTypes.h"
#include "data/RecordSaving.h"

#include <QList>
#include <QString>

#include <optional>

// One person as the person dialog edits it. Texts are kept exactly as typed.
struct PersonRecord {
    int Art = 0; // index of the kind: 0 "Allgemein", 1 "Auftragnehmer", 2 "Auftraggeber"
    QString Firma;
    QString Anrede;
    QString Titel;
    QString Vorname;
    QString Nachname;
    QString Strasse;
    QString Plz;
    QString Ort;
    QString Zusatz;
    QString Land;
    QString Telefon1;
    QString Telefon2;
    QString Mail;
    QString Internet;
    QString Bemerkung; // line breaks as "\n"; stored as CR LF
};

// One row of the persons list, in the shown texts.
struct PersonRow {
    TPersonData Data;
    QString Art;
    QString Firma;
    QString Name;
    QString adresse;
};

// Database errors are thrown as TDatabaseError by every function here.

// The stored person, or nothing when there is no row of that key.
std::optional<PersonRecord> LoadPersonRecord(const QString &personID);

// Inserts a new person (empty personID) or updates the existing one.
SaveResult SavePersonRecord(const QString &personID, const PersonRecord &person);

// Removes the person and empties the projects' references to it (client and
// contractor) in one transaction. False, touching nothing, for an empty key.
bool DeletePersonRecord(const QString &personID);

// Every person in the order of their positions.
QList<PersonRow> LoadPersonRows();
