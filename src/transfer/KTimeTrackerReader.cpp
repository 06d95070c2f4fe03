/*
 * Turns an iCalendar text into import entries in two passes. The text is first unfolded and cut
 * into components, each a plain list of properties in file order. The to-dos then fill two lookup
 * tables, UID to name and UID to parent, and after that each event climbs the parent table to find
 * its project and task. A damaged file ends the whole read with an ImportError, while an
 * unreadable time only leaves that one entry with an invalid time.
 */
#include "transfer/KTimeTrackerReader.h"

#include <QHash>
#include <QStringList>
#include <QTimeZone>

namespace {

// One property line: name, parameters, value (escapes not yet undone).
struct Property {
    // Name and parameters come from the text before the first colon, split at its first semicolon;
    // parameters is empty when there is none.
    QString name;
    QString parameters;
    QString value;
};

using Component = QList<Property>;

// Undoes backslash escapes in one pass from left to right, so a doubled backslash followed by n
// gives a backslash and an n, not a line break. A backslash before any other character just drops
// out, and one at the very end of the value is kept.
QString unescaped(const QString &value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            out += (next == QLatin1Char('n') || next == QLatin1Char('N')) ? QLatin1Char('\n') : next;
        } else {
            out += value.at(i);
        }
    }
    return out;
}

// Returns the raw value, escapes included. A missing property and an empty one look the same to
// the caller.
QString first(const Component &component, const QString &name)
{
    for (const Property &property : component)
        if (property.name == name)
            return property.value;
    return QString();
}

// The unfolded lines of the file, split into its VTODO and VEVENT components.
void split(const QString &text, QList<Component> &todos, QList<Component> &events)
{
    QString unfolded = text;
    // Line ends are unified before unfolding, because a folded line is recognised by a line feed
    // directly followed by a space or tab. Just that one blank is removed, so further blanks of
    // the continuation stay part of the value.
    unfolded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unfolded.replace(QStringLiteral("\n "), QString()).replace(QStringLiteral("\n\t"), QString());
    const QStringList lines = unfolded.split(QLatin1Char('\n'));
    // Both the opening and the closing calendar line must be there, so a file cut off before its
    // end is refused instead of being read in part.
    if (!lines.value(0).startsWith(QStringLiteral("BEGIN:VCALENDAR"))
        || !unfolded.contains(QStringLiteral("END:VCALENDAR")))
        throw ImportError(QStringLiteral("Die KTimeTracker-Datei ist unvollständig oder beschädigt."));
    Component current;
    QString kind;
    for (const QString &line : lines) {
        if (line == QStringLiteral("BEGIN:VTODO") || line == QStringLiteral("BEGIN:VEVENT")) {
            // Cuts off "BEGIN:", leaving "VTODO" or "VEVENT". A non-empty kind means that the loop
            // is inside a component; lines outside one are ignored.
            kind = line.mid(6);
            current.clear();
        } else if (line == QStringLiteral("END:") + kind) {
            (kind == QStringLiteral("VTODO") ? todos : events).append(current);
            kind.clear();
        } else if (!kind.isEmpty()) {
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (colon < 0)
                continue;
            const QString head = line.left(colon);
            const qsizetype semicolon = head.indexOf(QLatin1Char(';'));
            // "DTSTART;TZID=Europe/Berlin:20240301T080000" becomes the name DTSTART, the
            // parameters "TZID=Europe/Berlin" and the value after the colon. Later colons stay in
            // the value.
            current.append({semicolon < 0 ? head : head.left(semicolon),
                            semicolon < 0 ? QString() : head.mid(semicolon + 1), line.mid(colon + 1)});
        }
    }
}

// DTSTART/DTEND as local time: "...Z" is UTC, a TZID parameter names the
// zone, and a time without either (as KTimeTracker writes them) is local.
QDateTime timeOf(const Component &component, const QString &name)
{
    for (const Property &property : component) {
        if (property.name != name)
            continue;
        const QString value = property.value;
        // For "20240301T080000" the date is the first eight characters and the time the six from
        // index 9. A value with a date alone has no time part and gives an invalid result.
        const QDate date = QDate::fromString(value.left(8), QStringLiteral("yyyyMMdd"));
        const QTime time = QTime::fromString(value.mid(9, 6), QStringLiteral("HHmmss"));
        if (!date.isValid() || !time.isValid())
            return {};
        if (value.endsWith(QLatin1Char('Z')))
            return LocalTime(QDateTime(date, time, Qt::UTC));
        if (property.parameters.startsWith(QStringLiteral("TZID="))) {
            // An unknown zone gives an invalid time rather than being taken for local time, which
            // could shift the entry unnoticed.
            const QTimeZone zone(property.parameters.mid(5).toUtf8());
            return zone.isValid() ? LocalTime(QDateTime(date, time, zone).toUTC()) : QDateTime();
        }
        return LocalTime(date, time);
    }
    return {};
}

} // namespace

ImportData ReadKTimeTracker(const QByteArray &content)
{
    if (content.contains('\0'))
        throw ImportError(QStringLiteral("Die KTimeTracker-Datei ist unvollständig oder beschädigt."));
    QList<Component> todos;
    QList<Component> events;
    split(QString::fromUtf8(content), todos, events);
    QHash<QString, QString> names;
    QHash<QString, QString> parents;
    // All to-dos are read before the first event, so their order in the file does not matter. UIDs
    // stay raw here and in the events, so that both sides compare equal; only the names are
    // unescaped.
    for (const Component &todo : todos) {
        names.insert(first(todo, QStringLiteral("UID")), unescaped(first(todo, QStringLiteral("SUMMARY"))));
        parents.insert(first(todo, QStringLiteral("UID")), first(todo, QStringLiteral("RELATED-TO")));
    }
    ImportData data;
    data.kind = ImportKind::KTimeTracker;
    for (const Component &event : events) {
        ImportEntry entry;
        entry.sourceID = first(event, QStringLiteral("UID"));
        // The task's path from the top: the top is the project, the rest the task.
        QStringList path;
        // Climbs from the booked task to the top, prepending each name: a task C under B under A
        // gives the path A, B, C, thus project A and task "B / C". An event without RELATED-TO
        // leaves both empty. The limit of 64 levels ends the loop if tasks name each other as
        // parents in a circle.
        for (QString uid = first(event, QStringLiteral("RELATED-TO")); !uid.isEmpty() && path.size() < 64;
             uid = parents.value(uid))
            path.prepend(names.value(uid));
        entry.projekt = path.value(0);
        entry.aufgabe = path.mid(1).join(QStringLiteral(" / "));
        entry.start = timeOf(event, QStringLiteral("DTSTART"));
        entry.end = timeOf(event, QStringLiteral("DTEND"));
        bool ok = false;
        const qint64 duration = first(event, QStringLiteral("X-KDE-ktimetracker-duration")).toLongLong(&ok);
        // Without a readable duration ok is false, and the entry is not marked here.
        if (ok && duration <= 0)
            entry.problem = SkipReason::NotPositive;
        QStringList notes;
        for (const Property &property : event)
            if (property.name == QStringLiteral("COMMENT") || property.name == QStringLiteral("DESCRIPTION"))
                notes << unescaped(property.value);
        entry.taetigkeiten = notes.join(QLatin1Char('\n'));
        data.entries.push_back(entry);
    }
    return data;
}
