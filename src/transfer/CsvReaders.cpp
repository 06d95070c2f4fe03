/*
 * Turns parsed CSV tables of two trackers into import entries. IsTogglHeader and IsKimaiHeader
 * tell from the header which reader fits; that reader looks up the column positions once and
 * builds one entry per row. Optional columns that are absent read as empty text, while a row with
 * fewer fields than the header stops the reading with ImportError. Entries without an end time are
 * kept and marked as running.
 */
#include "transfer/CsvReaders.h"

namespace {

// Takes the first format that gives a valid date. The separators keep them apart: 04.03.2024 is
// read day first, as 4 March, while 04/03/2024 is read month first, as 3 April. No match returns
// an invalid date.
QDate dateOf(const QString &text)
{
    for (const char *format : {"yyyy-MM-dd", "dd.MM.yyyy", "MM/dd/yyyy"}) {
        const QDate date = QDate::fromString(text.trimmed(), QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return {};
}

// Seconds are optional, and a one-digit hour is accepted: 9:05 is read by H:mm. Text that fits no
// format, an empty one included, gives an invalid time.
QTime timeOf(const QString &text)
{
    for (const char *format : {"HH:mm:ss", "H:mm:ss", "HH:mm", "H:mm"}) {
        const QTime time = QTime::fromString(text.trimmed(), QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return {};
}

// A date and a time of day; invalid when either cannot be read.
QDateTime at(const QDate &date, const QTime &time)
{
    return LocalTime(date, time);
}

// Description and tags go on separate lines; a blank one leaves no empty line behind.
QString activities(const QString &description, const QString &tags)
{
    QStringList parts;
    if (!description.trimmed().isEmpty())
        parts << description.trimmed();
    if (!tags.trimmed().isEmpty())
        parts << tags.trimmed();
    return parts.join(QLatin1Char('\n'));
}

// Column positions by name; a row shorter than the header means a cut file.
class Columns
{
public:
    explicit Columns(const CsvTable &table)
        : FTable(table)
    { }
    int find(const QStringList &names) const { return FTable.column(names); }
    // A column that was not found has position -1 and reads as empty text, so the readers need no
    // test of their own.
    QString of(const QStringList &row, int column) const { return column < 0 ? QString() : row.value(column); }
    void check(const QStringList &row, qsizetype number) const
    {
        if (row.size() < FTable.header.size())
            throw ImportError(
                QStringLiteral("Die CSV-Datei ist unvollständig: Zeile %1 hat zu wenige Felder.").arg(number + 2));
    }

private:
    // Held by reference: the table must outlive this object.
    const CsvTable &FTable;
};

const QStringList TogglStartDate = {"Start date", "Startdatum"};
const QStringList TogglStartTime = {"Start time", "Startzeit"};
const QStringList TogglEndDate = {"End date", "Enddatum"};
const QStringList TogglEndTime = {"End time", "Endzeit"};
const QStringList KimaiDate = {"Date", "Datum"};
const QStringList KimaiFrom = {"From", "Von", "Begin", "Beginn"};
const QStringList KimaiTo = {"To", "Bis", "End", "Ende"};
const QStringList KimaiActivity = {"Activity", "Tätigkeit"};

} // namespace

// The end date is not required, as ReadToggl then uses the start day. Names are compared whole, so
// "Start date" does not pass for Kimai's "Date".
bool IsTogglHeader(const CsvTable &table)
{
    return table.column(TogglStartDate) >= 0 && table.column(TogglStartTime) >= 0 && table.column(TogglEndTime) >= 0;
}

bool IsKimaiHeader(const CsvTable &table)
{
    return table.column(KimaiDate) >= 0 && table.column(KimaiFrom) >= 0 && table.column(KimaiTo) >= 0
        && table.column(KimaiActivity) >= 0;
}

ImportData ReadToggl(const CsvTable &table)
{
    const Columns columns(table);
    const int client = columns.find({"Client", "Kunde"});
    const int project = columns.find({"Project", "Projekt"});
    const int task = columns.find({"Task", "Aufgabe"});
    const int description = columns.find({"Description", "Beschreibung"});
    const int tags = columns.find({"Tags"});
    const int user = columns.find({"User", "Email", "Benutzer"});
    const int startDate = columns.find(TogglStartDate), startTime = columns.find(TogglStartTime);
    const int endDate = columns.find(TogglEndDate), endTime = columns.find(TogglEndTime);
    ImportData data;
    data.kind = ImportKind::Toggl;
    for (qsizetype i = 0; i < qsizetype(table.rows.size()); ++i) {
        const QStringList &row = table.rows[i];
        columns.check(row, i);
        ImportEntry entry;
        entry.auftraggeber = columns.of(row, client).trimmed();
        entry.projekt = columns.of(row, project).trimmed();
        entry.aufgabe = columns.of(row, task).trimmed();
        entry.taetigkeiten = activities(columns.of(row, description), columns.of(row, tags));
        const QDate from = dateOf(columns.of(row, startDate));
        entry.start = at(from, timeOf(columns.of(row, startTime)));
        const QString endDay = columns.of(row, endDate);
        entry.end = at(endDay.isEmpty() ? from : dateOf(endDay), timeOf(columns.of(row, endTime)));
        // An empty end time is taken as a timer still running; the entry stays in the list with
        // that as its problem.
        if (columns.of(row, endTime).trimmed().isEmpty())
            entry.problem = SkipReason::Running;
        // No id column is read, so the entry's identity is formed from its contents, with dates
        // and times as written in the file. Other fields or another order here would change the
        // input for rows imported earlier.
        entry.sourceID
            = StableSourceID({columns.of(row, user), columns.of(row, startDate), columns.of(row, startTime), endDay,
                              columns.of(row, endTime), entry.projekt, entry.aufgabe, entry.taetigkeiten});
        data.entries.push_back(entry);
    }
    return data;
}

ImportData ReadKimai(const CsvTable &table)
{
    const Columns columns(table);
    const int customer = columns.find({"Customer", "Kunde"});
    const int project = columns.find({"Project", "Projekt"});
    const int activity = columns.find(KimaiActivity);
    const int description = columns.find({"Description", "Beschreibung"});
    const int tags = columns.find({"Tags", "Schlagworte"});
    const int user = columns.find({"User", "Benutzer", "Username", "Name"});
    const int date = columns.find(KimaiDate), from = columns.find(KimaiFrom), to = columns.find(KimaiTo);
    ImportData data;
    data.kind = ImportKind::Kimai;
    for (qsizetype i = 0; i < qsizetype(table.rows.size()); ++i) {
        const QStringList &row = table.rows[i];
        columns.check(row, i);
        ImportEntry entry;
        entry.auftraggeber = columns.of(row, customer).trimmed();
        entry.projekt = columns.of(row, project).trimmed();
        entry.aufgabe = columns.of(row, activity).trimmed();
        entry.taetigkeiten = activities(columns.of(row, description), columns.of(row, tags));
        const QDate day = dateOf(columns.of(row, date));
        const QString fromText = columns.of(row, from).trimmed(), toText = columns.of(row, to).trimmed();
        // "From"/"To" are times of day, or a date and a time in some versions.
        const auto when = [&day](const QString &text) {
            // A blank splits date from time: "2024-03-05 08:30" uses its own date, "08:30" that of
            // the row's date column.
            const int blank = text.indexOf(QLatin1Char(' '));
            return blank > 0 ? at(dateOf(text.left(blank)), timeOf(text.mid(blank + 1))) : at(day, timeOf(text));
        };
        entry.start = when(fromText);
        entry.end = when(toText);
        // A bare time before the start belongs to the next day: on 5 March, 22:00 to 01:30 ends on
        // 6 March at 01:30. An end with its own date stays as read.
        if (toText.indexOf(QLatin1Char(' ')) < 0 && entry.end.isValid() && entry.end < entry.start)
            entry.end = entry.end.addDays(1);
        if (toText.isEmpty())
            entry.problem = SkipReason::Running;
        entry.sourceID = StableSourceID({columns.of(row, user), columns.of(row, date), fromText, toText, entry.projekt,
                                         entry.aufgabe, entry.taetigkeiten});
        data.entries.push_back(entry);
    }
    return data;
}
