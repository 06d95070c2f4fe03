#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

#include <vector>

// A stored time entry that shares time with one about to be written.
struct OverlappingEntry {
    QString erfassungID;
    QDateTime start;
    QDateTime end;
    QString projekt; // empty when the task or its project is gone
    QString aufgabe;
};

// Finds stored time entries that share time with a period before it is
// written. Periods are half-open and compared at the minutes shown: an entry
// ending at 10:00 (10:00:37 stored) and one starting at 10:00 do not overlap.
// Entries of any task count, night work included; rows whose dates or times
// are not in the stored form are left out.
namespace TimeOverlaps {

// At most limit entries overlapping start..end, earliest first, without the
// entry ownID (the one being edited; empty for a new entry). One statement on
// the main connection; database errors reach the caller as TDatabaseError.
std::vector<OverlappingEntry> find(const QDateTime &start, const QDateTime &end, const QString &ownID, int limit = 5);

// The statement find() runs, with its parameters :DayBefore, :FirstDay,
// :LastDay, :Start, :Ende (texts "yyyy-MM-dd" and "yyyy-MM-dd HH:mm"),
// :OwnID and :Limit; the benchmark hands the same one to the sqlite3 shell.
QString statement();
// The values find() binds, by parameter name without the colon.
QList<std::pair<QString, QVariant>> parameters(const QDateTime &start, const QDateTime &end, const QString &ownID,
                                               int limit);

// "15.12.2026 09:00 - 11:30  Website : Entwurf"; an end on another day
// carries its date.
QString entryLine(const OverlappingEntry &entry);
// "Der Zeitraum überschneidet sich mit:", an empty line, one line per entry.
QString message(const std::vector<OverlappingEntry> &entries);

} // namespace TimeOverlaps
