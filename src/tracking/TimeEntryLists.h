#pragma once

#include <QList>
#include <QString>

// What the drop-down lists of the time-entry dialogs show: key and name of a
// project or task, in the order the database returns them.
struct ListEntry {
    QString ID;
    QString Bezeichnung;
};

namespace TimeEntryLists {

// Every project.
QList<ListEntry> projekte();
// The tasks of one project, done ones included.
QList<ListEntry> aufgaben(const QString &projektID);
// The project of the task aufgabeID; empty when the task no longer exists or
// belongs to no project.
QString projektOfAufgabe(const QString &aufgabeID);

} // namespace TimeEntryLists
