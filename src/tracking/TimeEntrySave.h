#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

// One row of Erfassungen as the two time-entry dialogs edit it. Times carry
// their seconds; they are stored as they are held.
struct TimeEntry {
    QString AufgabeID;
    QDate startDate;
    QTime startTime;
    QDate endDate;
    QTime endTime;
    QTime Pause;
    QString Taetigkeiten; // as stored: line breaks CR LF
};

// The rules for saving a time entry, without any window: what is checked, in
// which order and with which words, and how the row is read and written.
// Database errors are not caught here: they reach the dialog as TDatabaseError.
namespace TimeEntrySave {

// "Folgende Angaben sind fehlerhaft:", an empty line, then one line per failed
// rule, all with CR LF breaks.
QString checkMessage(const QStringList &failedRules);

// Saving tracked time: project, task, start before end, activities.
QStringList checkTrackedEntry(const QString &projektID, const TimeEntry &entry);
// The time-entry dialog: start before end, activities.
QStringList checkTimeEntry(const TimeEntry &entry);

// The text of a memo as the program stores it: every line break as CR LF, as
// the entries written on Windows have them. Nothing else is changed.
QString storedMemoText(const QString &memoText);

// Inserts the entry under the next "ZE" key and returns that key; nullopt when
// no key could be drawn (nothing was written).
std::optional<QString> insertErfassung(const TimeEntry &entry);
// Overwrites the row erfassungID. False when no row changed: the entry was
// deleted meanwhile, and nothing was saved.
bool updateErfassung(const QString &erfassungID, const TimeEntry &entry);

// The entry erfassungID as the dialog shows it: the stored times cut to hours
// and minutes, unreadable dates as aNow's date, unreadable times as aNow's
// time, an unreadable pause as 00:00. Without such a row (a new entry): both
// dates today, both times now, no pause, no activities. AufgabeID is left empty.
TimeEntry loadErfassung(const QString &erfassungID, const QDateTime &aNow);

} // namespace TimeEntrySave
