/*
 * Writes the time entries of a period as iCalendar text. ExportCalendar puts the zone's clock
 * changes first, then turns each row of one query into an event. Lines go through addLine, which
 * encodes, folds and ends them, so callers pass text without line ends; free text has to pass
 * escaped before that. Event times are the stored local clock values, and the TZID they carry must
 * match the one in the VTIMEZONE block.
 */
#include "transfer/CalendarExport.h"

#include "data/RecordSaving.h"
#include "data/TQuery.h"

#include <QStringList>

namespace {

// Backslash, semicolon, comma and line breaks escaped as a TEXT value wants them.
QString escaped(const QString &text)
{
    QString out = ShownLineBreaks(text);
    // Backslashes go first: the later replacements insert backslashes of their own, which would
    // otherwise be doubled.
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    out.replace(QLatin1Char(';'), QStringLiteral("\\;"));
    out.replace(QLatin1Char(','), QStringLiteral("\\,"));
    out.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return out;
}

// Content lines end in CR LF and are folded after 75 octets, never inside a
// UTF-8 sequence; a continuation begins with a blank.
void addLine(QByteArray &out, const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    qsizetype start = 0;
    qsizetype limit = 75;
    while (bytes.size() - start > limit) {
        qsizetype cut = start + limit;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to that
        // character's first byte. With a two-byte character at offsets 74 and 75 the cut falls
        // from 75 to 74, and the whole character starts the next line.
        while ((uchar(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        out += bytes.mid(start, cut - start) + "\r\n ";
        start = cut;
        // The blank that begins a continuation counts towards the 75 octets.
        limit = 74;
    }
    out += bytes.mid(start) + "\r\n";
}

// The sign is taken off before the division: -12600 seconds give -0330, 7200 give +0200.
QString offsetText(int seconds)
{
    const QChar sign = seconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    seconds = qAbs(seconds);
    return sign + QString::asprintf("%02d%02d", seconds / 3600, seconds / 60 % 60);
}

// The zone's clock changes around the period, each as an observance of its
// own (no rules): exact for the years the file covers.
void addTimeZone(QByteArray &out, const QTimeZone &zone, const QDate &from, const QDate &to)
{
    addLine(out, QStringLiteral("BEGIN:VTIMEZONE"));
    addLine(out, QStringLiteral("TZID:") + QString::fromUtf8(zone.id()));
    // The span reaches into the years before and after the period, so a change from the previous
    // autumn that is still in force at the first entry is listed too. For entries in 2024 it runs
    // from 1 January 2023 to 31 December 2025.
    const QDateTime begin(QDate(from.year() - 1, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime end(QDate(to.year() + 1, 12, 31), QTime(0, 0), Qt::UTC);
    const auto transitions = zone.transitions(begin, end);
    int offsetBefore = zone.offsetFromUtc(begin);
    // A zone without changes in the span still needs one observance; its offsets before and after
    // are equal.
    if (transitions.isEmpty()) {
        addLine(out, QStringLiteral("BEGIN:STANDARD"));
        addLine(out, QStringLiteral("DTSTART:19700101T000000"));
        addLine(out, QStringLiteral("TZOFFSETFROM:") + offsetText(offsetBefore));
        addLine(out, QStringLiteral("TZOFFSETTO:") + offsetText(offsetBefore));
        addLine(out, QStringLiteral("END:STANDARD"));
    }
    for (const QTimeZone::OffsetData &change : transitions) {
        const QString kind = change.daylightTimeOffset > 0 ? QStringLiteral("DAYLIGHT") : QStringLiteral("STANDARD");
        addLine(out, QStringLiteral("BEGIN:") + kind);
        // the moment of change in the local time that was valid before it
        const QDateTime localBefore = change.atUtc.toUTC().addSecs(offsetBefore);
        addLine(out, QStringLiteral("DTSTART:") + localBefore.toString(QStringLiteral("yyyyMMdd'T'HHmmss")));
        addLine(out, QStringLiteral("TZOFFSETFROM:") + offsetText(offsetBefore));
        addLine(out, QStringLiteral("TZOFFSETTO:") + offsetText(change.offsetFromUtc));
        if (!change.abbreviation.isEmpty())
            addLine(out, QStringLiteral("TZNAME:") + change.abbreviation);
        addLine(out, QStringLiteral("END:") + kind);
        // The next change starts from the offset this one leaves.
        offsetBefore = change.offsetFromUtc;
    }
    addLine(out, QStringLiteral("END:VTIMEZONE"));
}

// Drops the separators of the stored texts: 2024-03-05 and 08:30:00 become 20240305T083000.
QString localStamp(const QString &date, const QString &time)
{
    return QString(date).remove(QLatin1Char('-')) + QLatin1Char('T') + QString(time).remove(QLatin1Char(':'));
}

} // namespace

QByteArray ExportCalendar(QSqlDatabase connection, const QDate &from, const QDate &to, const QTimeZone &zone)
{
    QByteArray out;
    addLine(out, QStringLiteral("BEGIN:VCALENDAR"));
    addLine(out, QStringLiteral("VERSION:2.0"));
    addLine(out, QStringLiteral("PRODID:-//Tempulin//Zeiterfassung//DE"));
    addLine(out, QStringLiteral("CALSCALE:GREGORIAN"));
    addTimeZone(out, zone, from, to);
    const QString tzid = QString::fromUtf8(zone.id());
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    // The LEFT JOINs keep an entry in the file even when its task or project row is not found.
    TQuery query(connection,
                 QStringLiteral("SELECT e.Erfassung_ID, e.VonDatum, e.VonZeit, e.BisDatum, e.BisZeit, "
                                "e.Taetigkeiten, a.Bezeichnung AS Aufgabe, p.Bezeichnung AS Projekt "
                                "FROM Erfassungen e LEFT JOIN Aufgaben a ON a.Aufgabe_ID = e.Aufgabe_ID "
                                "LEFT JOIN Projekte p ON p.Projekt_ID = a.Projekt_ID "
                                "WHERE e.VonDatum BETWEEN :Von AND :Bis ORDER BY e.VonDatum, e.VonZeit"));
    query.Bind(QStringLiteral(":Von"), from.toString(QStringLiteral("yyyy-MM-dd")))
        .Bind(QStringLiteral(":Bis"), to.toString(QStringLiteral("yyyy-MM-dd")))
        .Exec();
    while (query.Next()) {
        const auto text = [&query](const char *column) { return query.AsText(QLatin1String(column)); };
        addLine(out, QStringLiteral("BEGIN:VEVENT"));
        // The UID rests on the entry's key, so exporting the same entry again gives the same UID
        // and a calendar program can recognise it.
        addLine(out, QStringLiteral("UID:") + text("Erfassung_ID") + QStringLiteral("@tempulin"));
        addLine(out, QStringLiteral("DTSTAMP:") + stamp);
        addLine(out,
                QStringLiteral("DTSTART;TZID=") + tzid + QLatin1Char(':')
                    + localStamp(text("VonDatum"), text("VonZeit")));
        addLine(out,
                QStringLiteral("DTEND;TZID=") + tzid + QLatin1Char(':')
                    + localStamp(text("BisDatum"), text("BisZeit")));
        addLine(out, QStringLiteral("SUMMARY:") + escaped(text("Projekt") + QStringLiteral(": ") + text("Aufgabe")));
        if (!text("Taetigkeiten").isEmpty())
            addLine(out, QStringLiteral("DESCRIPTION:") + escaped(text("Taetigkeiten")));
        addLine(out, QStringLiteral("END:VEVENT"));
    }
    addLine(out, QStringLiteral("END:VCALENDAR"));
    return out;
}
