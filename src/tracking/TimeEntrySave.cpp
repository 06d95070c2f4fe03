#include "tracking/TimeEntrySave.h"

#include "common/FormatSettings.h"
#include "common/Unit_Func.h"
#include "data/MainConnection.h"
#include "data/SQLUtils.h"
#include "data/TQuery.h"

#include <algorithm>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Blanks, tabs and line breaks only: nothing was described.
bool isBlank(const QString &aText)
{
    return std::all_of(aText.cbegin(), aText.cend(), [](QChar c) { return c.unicode() <= u' '; });
}

// Compared as date and time of the wall clock, so a change of daylight saving
// time between start and end cannot turn the order around.
bool startAfterEnd(const TimeEntry &aEntry)
{
    if (aEntry.StartDate != aEntry.EndDate)
        return aEntry.StartDate > aEntry.EndDate;
    return aEntry.StartTime > aEntry.EndTime;
}

void appendTimeRules(const TimeEntry &aEntry, QStringList &aFailed)
{
    if (startAfterEnd(aEntry))
        aFailed << QStringLiteral("Start muss vor dem Ende liegen!");
    if (isBlank(aEntry.Taetigkeiten))
        aFailed << QStringLiteral("Es wurde keine Tätigkeit angegeben!");
}

void bindEntry(TQuery &aQuery, const TimeEntry &aEntry)
{
    aQuery.Bind(QStringLiteral("AufgabeID"), aEntry.AufgabeID)
        .Bind(QStringLiteral("VonDatum"), FormatSettings::StoredDate(aEntry.StartDate))
        .Bind(QStringLiteral("VonZeit"), FormatSettings::StoredTime(aEntry.StartTime))
        .Bind(QStringLiteral("BisDatum"), FormatSettings::StoredDate(aEntry.EndDate))
        .Bind(QStringLiteral("BisZeit"), FormatSettings::StoredTime(aEntry.EndTime))
        .Bind(QStringLiteral("Pause"), FormatSettings::StoredTime(aEntry.Pause))
        .Bind(QStringLiteral("Taetigkeiten"), aEntry.Taetigkeiten);
}

QTime withoutMilliseconds(const QTime &aTime)
{
    return QTime(aTime.hour(), aTime.minute(), aTime.second());
}

// A stored time shown as hours and minutes: its seconds are gone from here on.
std::optional<QTime> shownTime(const QString &aStoredTime)
{
    return FormatSettings::ParseTime(TimeTextToDisplay(aStoredTime));
}

QDate dateOr(const QString &aStoredDate, const QDate &aFallback)
{
    QDate date;
    return TryDateTextToDate(aStoredDate, date) ? date : aFallback;
}

} // namespace

namespace TimeEntrySave {

QString checkMessage(const QStringList &aFailedRules)
{
    return QStringLiteral("Folgende Angaben sind fehlerhaft:") + CrLf + CrLf + aFailedRules.join(CrLf);
}

QStringList checkTrackedEntry(const QString &aProjektID, const TimeEntry &aEntry)
{
    QStringList failed;
    if (aProjektID.isEmpty())
        failed << QStringLiteral("Es wurde kein Projekt gewählt!");
    if (aEntry.AufgabeID.isEmpty())
        failed << QStringLiteral("Es wurde keine Aufgabe gewählt!");
    appendTimeRules(aEntry, failed);
    return failed;
}

QStringList checkTimeEntry(const TimeEntry &aEntry)
{
    QStringList failed;
    appendTimeRules(aEntry, failed);
    return failed;
}

QString storedMemoText(const QString &aMemoText)
{
    QString text = aMemoText;
    text.replace(CrLf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), CrLf);
    return text;
}

std::optional<QString> insertErfassung(const TimeEntry &aEntry)
{
    const QString key = GetNextID(MainConnection(), QStringLiteral("ZE"), QStringLiteral("Erfassungen"),
                                  QStringLiteral("Erfassung_ID"));
    if (key.isEmpty())
        return std::nullopt;
    TQuery insert(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID, Aufgabe_ID, VonDatum, VonZeit, BisDatum, "
                                 "BisZeit, Pause, Taetigkeiten) VALUES (:ErfassungID, :AufgabeID, :VonDatum, "
                                 ":VonZeit, :BisDatum, :BisZeit, :Pause, :Taetigkeiten)"));
    insert.Bind(QStringLiteral("ErfassungID"), key);
    bindEntry(insert, aEntry);
    insert.Exec();
    return key;
}

bool updateErfassung(const QString &aErfassungID, const TimeEntry &aEntry)
{
    TQuery update(QStringLiteral("UPDATE Erfassungen SET Aufgabe_ID = :AufgabeID, VonDatum = :VonDatum, "
                                 "VonZeit = :VonZeit, BisDatum = :BisDatum, BisZeit = :BisZeit, Pause = :Pause, "
                                 "Taetigkeiten = :Taetigkeiten WHERE Erfassung_ID = :ErfassungID"));
    update.Bind(QStringLiteral("ErfassungID"), aErfassungID);
    bindEntry(update, aEntry);
    update.Exec();
    return update.rowsAffected() == 1;
}

TimeEntry loadErfassung(const QString &aErfassungID, const QDateTime &aNow)
{
    const QDate today = aNow.date();
    const QTime now = withoutMilliseconds(aNow.time());
    TimeEntry entry {QString(), today, now, today, now, QTime(0, 0), QString()};

    TQuery query(QStringLiteral("SELECT * FROM Erfassungen WHERE Erfassung_ID = :ErfassungID"));
    query.Bind(QStringLiteral("ErfassungID"), aErfassungID).Exec();
    if (!query.Next())
        return entry;
    entry.StartDate = dateOr(query.AsText(QStringLiteral("VonDatum")), today);
    entry.StartTime = shownTime(query.AsText(QStringLiteral("VonZeit"))).value_or(now);
    entry.EndDate = dateOr(query.AsText(QStringLiteral("BisDatum")), today);
    entry.EndTime = shownTime(query.AsText(QStringLiteral("BisZeit"))).value_or(now);
    entry.Pause = shownTime(query.AsText(QStringLiteral("Pause"))).value_or(QTime(0, 0));
    entry.Taetigkeiten = query.AsText(QStringLiteral("Taetigkeiten"));
    return entry;
}

} // namespace TimeEntrySave
