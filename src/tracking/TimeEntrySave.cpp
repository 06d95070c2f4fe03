/*
 * Checks time entries and moves them between the dialogs and the table Erfassungen. The checks
 * only collect messages and do not stop a save, so a caller has to run them before insertErfassung
 * or updateErfassung. Both writers share one binding of the columns, and loadErfassung supplies
 * the values a dialog starts with, falling back to the given moment where nothing readable is
 * stored.
 */
#include "tracking/TimeEntrySave.h"

#include "common/FormatSettings.h"
#include "common/Unit_Func.h"
#include "data/MainConnection.h"
#include "data/SQLUtils.h"
#include "data/TQuery.h"
#include "data/TTransaction.h"

#include <algorithm>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Blanks, tabs and line breaks only: nothing was described.
bool isBlank(const QString &text)
{
    // Holds for an empty text too. Every character up to U+0020 counts as blank, control
    // characters included; a no-break space (U+00A0) counts as text.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= u' '; });
}

// Compared as date and time of the wall clock, so a change of daylight saving
// time between start and end cannot turn the order around.
bool startAfterEnd(const TimeEntry &entry)
{
    if (entry.startDate != entry.endDate)
        return entry.startDate > entry.endDate;
    // Equal times on the same day are not out of order, so an entry of zero length passes.
    return entry.startTime > entry.endTime;
}

// Appends to the list it is given, so messages of earlier rules stay in front.
void appendTimeRules(const TimeEntry &entry, QStringList &failed)
{
    if (startAfterEnd(entry))
        failed << QStringLiteral("Start muss vor dem Ende liegen!");
    if (isBlank(entry.Taetigkeiten))
        failed << QStringLiteral("Es wurde keine Tätigkeit angegeben!");
}

// Binds every placeholder the INSERT and the UPDATE have in common; the key is bound by the
// callers. A column added here must appear in both statements.
void bindEntry(TQuery &query, const TimeEntry &entry)
{
    query.Bind(QStringLiteral("AufgabeID"), entry.AufgabeID)
        .Bind(QStringLiteral("VonDatum"), FormatSettings::storedDate(entry.startDate))
        .Bind(QStringLiteral("VonZeit"), FormatSettings::storedTime(entry.startTime))
        .Bind(QStringLiteral("BisDatum"), FormatSettings::storedDate(entry.endDate))
        .Bind(QStringLiteral("BisZeit"), FormatSettings::storedTime(entry.endTime))
        .Bind(QStringLiteral("Pause"), FormatSettings::storedTime(entry.Pause))
        .Bind(QStringLiteral("Taetigkeiten"), entry.Taetigkeiten);
}

QTime withoutMilliseconds(const QTime &time)
{
    return QTime(time.hour(), time.minute(), time.second());
}

// A stored time shown as hours and minutes: its seconds are gone from here on.
std::optional<QTime> shownTime(const QString &storedTime)
{
    // An unreadable text gives nullopt, which leaves the choice of a substitute to the caller: the
    // current time for start and end, zero for the pause.
    return FormatSettings::parseTime(TimeTextToDisplay(storedTime));
}

QDate dateOr(const QString &storedDate, const QDate &fallback)
{
    QDate date;
    return TryDateTextToDate(storedDate, date) ? date : fallback;
}

} // namespace

namespace TimeEntrySave {

QString checkMessage(const QStringList &failedRules)
{
    return QStringLiteral("Folgende Angaben sind fehlerhaft:") + CrLf + CrLf + failedRules.join(CrLf);
}

QStringList checkTrackedEntry(const QString &projektID, const TimeEntry &entry)
{
    QStringList failed;
    if (projektID.isEmpty())
        failed << QStringLiteral("Es wurde kein Projekt gewählt!");
    if (entry.AufgabeID.isEmpty())
        failed << QStringLiteral("Es wurde keine Aufgabe gewählt!");
    // The shared rules come last, so the messages appear in the order project, task, time,
    // activities.
    appendTimeRules(entry, failed);
    return failed;
}

QStringList checkTimeEntry(const TimeEntry &entry)
{
    QStringList failed;
    appendTimeRules(entry, failed);
    return failed;
}

QString storedMemoText(const QString &memoText)
{
    QString text = memoText;
    // Existing CR LF pairs are first reduced to LF. Without this step the second replacement would
    // turn "a\r\nb" into "a\r\r\nb".
    text.replace(CrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), CrLf);
    return text;
}

std::optional<QString> insertErfassung(const TimeEntry &entry)
{
    // The key is drawn and inserted in one transaction (see GetNextID).
    TTransaction transaction;
    const QString key = GetNextID(MainConnection(), QStringLiteral("ZE"), QStringLiteral("Erfassungen"),
                                  QStringLiteral("Erfassung_ID"));
    // Leaves before anything was inserted or committed.
    if (key.isEmpty())
        return std::nullopt;
    TQuery insert(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID, Aufgabe_ID, VonDatum, VonZeit, BisDatum, "
                                 "BisZeit, Pause, Taetigkeiten) VALUES (:ErfassungID, :AufgabeID, :VonDatum, "
                                 ":VonZeit, :BisDatum, :BisZeit, :Pause, :Taetigkeiten)"));
    insert.Bind(QStringLiteral("ErfassungID"), key);
    bindEntry(insert, entry);
    insert.Exec();
    // Reached only when the insert went through; an exception from Exec skips the commit, and no
    // key is returned.
    transaction.Commit();
    return key;
}

bool updateErfassung(const QString &erfassungID, const TimeEntry &entry)
{
    TQuery update(QStringLiteral("UPDATE Erfassungen SET Aufgabe_ID = :AufgabeID, VonDatum = :VonDatum, "
                                 "VonZeit = :VonZeit, BisDatum = :BisDatum, BisZeit = :BisZeit, Pause = :Pause, "
                                 "Taetigkeiten = :Taetigkeiten WHERE Erfassung_ID = :ErfassungID"));
    // All other columns are overwritten, the task included. An entry from loadErfassung has no
    // AufgabeID, so the caller must set it before saving here.
    update.Bind(QStringLiteral("ErfassungID"), erfassungID);
    bindEntry(update, entry);
    update.Exec();
    return update.rowsAffected() == 1;
}

TimeEntry loadErfassung(const QString &erfassungID, const QDateTime &aNow)
{
    const QDate today = aNow.date();
    // Only the milliseconds go; a new entry keeps the seconds of aNow, unlike times read from a
    // stored row.
    const QTime now = withoutMilliseconds(aNow.time());
    TimeEntry entry {QString(), today, now, today, now, QTime(0, 0), QString()};

    TQuery query(QStringLiteral("SELECT * FROM Erfassungen WHERE Erfassung_ID = :ErfassungID"));
    query.Bind(QStringLiteral("ErfassungID"), erfassungID).Exec();
    if (!query.Next())
        return entry;
    // Each column falls back on its own, so one unreadable value does not discard the others.
    entry.startDate = dateOr(query.AsText(QStringLiteral("VonDatum")), today);
    entry.startTime = shownTime(query.AsText(QStringLiteral("VonZeit"))).value_or(now);
    entry.endDate = dateOr(query.AsText(QStringLiteral("BisDatum")), today);
    entry.endTime = shownTime(query.AsText(QStringLiteral("BisZeit"))).value_or(now);
    entry.Pause = shownTime(query.AsText(QStringLiteral("Pause"))).value_or(QTime(0, 0));
    entry.Taetigkeiten = query.AsText(QStringLiteral("Taetigkeiten"));
    return entry;
}

} // namespace TimeEntrySave
