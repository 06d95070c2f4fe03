/*
 * Sums recorded times in SQL and turns them into net hours, for one project's wage or for the
 * groups of an evaluation, and works out the bounds of fixed periods. Both queries are put
 * together from the same aggregate and join lines, and netTimeOf reads their four sums back by
 * column name before ComputeNetTime combines them. EvaluationSQL and RunEvaluation must test a
 * scope in the same way, or placeholders and bound values no longer match.
 */
#include "evaluation/EvaluationQuery.h"

#include "common/ColorText.h"
#include "common/FormatSettings.h"
#include "common/Unit_Func.h"
#include "common/Unit_Var.h"
#include "data/TBusyCursor.h"
#include "data/TQuery.h"
#include "tracking/Durations.h"

#include <QStringList>

namespace {

// Whole hours and the remaining minutes come from integer division of summed seconds: 08:00 to
// 15:45 is 27900 s, so 27900 / 3600 = 7 and 27900 % 3600 / 60 = 45. Taking whole days off inside
// the minute sum changes nothing, as a day is a multiple of 3600 s. For Pause it is needed: SQLite
// gives a time without a date a default day, and the remainder keeps just the time of day, 1800 s
// for 00:30. netTimeOf relies on the four alias names.
const QStringList AggregateLines = {
    QStringLiteral("(sum(strftime('%s', DATETIME(e.BisDatum, e.BisZeit)) - strftime('%s', DATETIME(e.VonDatum, "
                   "e.VonZeit)))) / 3600 AS Stunden,"),
    QStringLiteral("(sum(strftime('%s', DATETIME(e.BisDatum, e.BisZeit)) - strftime('%s', DATETIME(e.VonDatum, "
                   "e.VonZeit)) % (3600 * 24)) % 3600) / 60 AS Minuten,"),
    QStringLiteral("(sum(strftime('%s', e.Pause) % (3600 * 24))) / 3600 AS PauseStunden,"),
    QStringLiteral("(sum(strftime('%s', e.Pause) % (3600 * 24)) % 3600) / 60 AS PauseMinuten"),
};

// The left joins keep entries without a matching task or project; unless a condition on p removes
// them, they form a group with a NULL project. USING merges the two Aufgabe_ID columns, which lets
// EvaluationSQL group by the bare name.
const QStringList JoinLines = {
    QStringLiteral("FROM Erfassungen e"),
    QStringLiteral("LEFT JOIN Aufgaben a USING(Aufgabe_ID)"),
    QStringLiteral("LEFT JOIN Projekte p ON (p.Projekt_ID=a.Projekt_ID)"),
};

// The net time of one result row; none when a sum is empty.
std::optional<NetTime> netTimeOf(const TQuery &query, int roundTime)
{
    int values[4] = {};
    const QString columns[4] = {QStringLiteral("Stunden"), QStringLiteral("Minuten"), QStringLiteral("PauseStunden"),
                                QStringLiteral("PauseMinuten")};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // A sum over nothing but NULLs is NULL and is read as "", which toInt rejects; that is how
        // an empty sum differs from a real 0.
        values[i] = query.AsText(columns[i]).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return ComputeNetTime(values[0], values[1], values[2], values[3], roundTime);
}

QString money(double value)
{
    return FormatSettings::formatFloat(value, 0, 2);
}

} // namespace

std::optional<double> ParseRate(const QString &text)
{
    return FormatSettings::parseDecimal(DotToComma(text));
}

QStringList TimeSumColumns()
{
    return AggregateLines;
}

QString ProjectWageSQL()
{
    QStringList lines {QStringLiteral("SELECT"), QStringLiteral("Stundenlohn,")};
    lines << AggregateLines << JoinLines << QStringLiteral("WHERE (p.Projekt_ID = :ProjektID)")
          << QStringLiteral("GROUP BY p.Projekt_ID");
    return lines.join(QLatin1Char('\n'));
}

bool CalcProjectWage(const QString &aProjektID, QString &aArbeitszeit, QString &aStundenlohn, QString &aArbeitslohn)
{
    aArbeitszeit.clear();
    aStundenlohn.clear();
    aArbeitslohn.clear();
    const TBusyCursor busy;

    TQuery query(ProjectWageSQL());
    query.Bind(QStringLiteral("ProjektID"), aProjektID).Exec();
    // Because of the GROUP BY, a project without entries yields no row at all, rather than one row
    // of NULL sums.
    if (!query.Next())
        return false;
    const std::optional<NetTime> net = netTimeOf(query, RoundTime);
    if (!net)
        return false;

    aArbeitszeit = net->displayText();
    if (const std::optional<double> rate = ParseRate(query.AsText(QStringLiteral("Stundenlohn")))) {
        aStundenlohn = money(*rate);
        // The wage counts with the rate as shown, with two decimals.
        const double shownRate = FormatSettings::parseDecimal(aStundenlohn).value_or(*rate);
        // 7 h 45 min at 60,00 is 7.75 * 60 = 465,00. If the shown rate cannot be read back, the
        // unrounded one is used.
        aArbeitslohn = money(net->Decimal() * shownRate);
    }
    return true;
}

QString EvaluationSQL(const EvaluationScope &scope)
{
    QStringList lines {QStringLiteral("SELECT"), QStringLiteral("p.Bezeichnung AS Projekt,"),
                       QStringLiteral("a.Bezeichnung AS Aufgabe,"), QStringLiteral("p.Farbe,")};
    lines << AggregateLines << JoinLines;
    QStringList conditions;
    if (!scope.ProjektID.isEmpty())
        conditions << QStringLiteral("(p.Projekt_ID = :ProjektID)");
    if (!scope.BereichID.isEmpty())
        conditions << QStringLiteral("(p.Bereich_ID = :BereichID)");
    // A period needs both ends; one alone is ignored. The start date decides, so an entry that
    // runs past midnight on the last day counts in full.
    if (scope.von && scope.bis)
        conditions << QStringLiteral("(e.VonDatum BETWEEN :Von AND :Bis)");
    // The first condition present opens the WHERE, whichever it is: with an area and a period the
    // lines begin "WHERE (p.Bereich_ID" and "AND (e.VonDatum".
    for (qsizetype i = 0; i < conditions.size(); ++i)
        lines << (i == 0 ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + conditions.at(i);
    lines << (scope.ProjektID.isEmpty() ? QStringLiteral("GROUP BY p.Projekt_ID")
                                        : QStringLiteral("GROUP BY Aufgabe_ID"));
    return lines.join(QLatin1Char('\n'));
}

QList<EvaluationRow> RunEvaluation(const EvaluationScope &scope, int roundTime)
{
    TQuery query(EvaluationSQL(scope));
    if (!scope.ProjektID.isEmpty())
        query.Bind(QStringLiteral("ProjektID"), scope.ProjektID);
    if (!scope.BereichID.isEmpty())
        query.Bind(QStringLiteral("BereichID"), scope.BereichID);
    if (scope.von && scope.bis) {
        query.Bind(QStringLiteral("Von"), FormatSettings::storedDate(*scope.von));
        query.Bind(QStringLiteral("Bis"), FormatSettings::storedDate(*scope.bis));
    }
    query.Exec();

    // The same test picks the GROUP BY in EvaluationSQL. Within one project the project name would
    // be the same in every row, so the task names the group.
    const bool perTask = !scope.ProjektID.isEmpty();
    QList<EvaluationRow> rows;
    while (query.Next()) {
        const std::optional<NetTime> net = netTimeOf(query, roundTime);
        // A group without a summable time is left out instead of appearing with 0 hours.
        if (!net)
            continue;
        EvaluationRow row;
        row.hours = net->Decimal();
        if (perTask) {
            row.Label = query.AsText(QStringLiteral("Aufgabe"));
        } else {
            row.Label = query.AsText(QStringLiteral("Projekt"));
            row.Color = ProjektFarbe(query.AsText(QStringLiteral("Farbe")));
        }
        rows.append(row);
    }
    return rows;
}

namespace {

QDateTime startOfDay(const QDate &date)
{
    return QDateTime(date, QTime(0, 0));
}

QDateTime endOfDay(const QDate &date)
{
    return QDateTime(date, QTime(23, 59, 59, 999));
}

QDate firstOfQuarter(const QDate &date)
{
    // Integer division finds the quarter: for August (8 - 1) / 3 = 2, and 2 * 3 + 1 = 7, so July.
    return QDate(date.year(), ((date.month() - 1) / 3) * 3 + 1, 1);
}

QDate lastOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

} // namespace

bool GetFixedPeriod(TFixedPeriodMode aMode, QDateTime &aVon, QDateTime &aBis, const QDateTime &aNow)
{
    const QDate today = aNow.date();
    QDate von;
    QDate bis;
    switch (aMode) {
    case fpmNone:
        return false;
    case fpmToday:
        // Today and yesterday give one moment for both ends, with the time of day of aNow; the
        // longer periods run from 00:00 to 23:59:59.999.
        aVon = aBis = aNow;
        return true;
    case fpmYesterday:
        // The calendar day before: 24 real hours back land two days back in the
        // first hour after the clock is put forward.
        aVon = aBis = QDateTime(today.addDays(-1), aNow.time());
        return true;
    case fpmCurrentWeek:
    case fpmLastWeek: {
        const QDate day = aMode == fpmCurrentWeek ? today : today.addDays(-7);
        // dayOfWeek() is 1 for Monday to 7 for Sunday: a Thursday (4) goes back 3 days, a Sunday
        // 6.
        von = day.addDays(1 - day.dayOfWeek());
        bis = von.addDays(6);
        break;
    }
    case fpmCurrentMonth:
    case fpmLastMonth: {
        // addMonths shortens the day where the target month lacks it, so 31 March leads to the end
        // of February and not back into March.
        const QDate day = aMode == fpmCurrentMonth ? today : today.addMonths(-1);
        von = QDate(day.year(), day.month(), 1);
        bis = lastOfMonth(day);
        break;
    }
    case fpmCurrentQuartal:
    case fpmLastQuartal: {
        // From 31 May this is the last day of February; the quarter then starts on 1 January and,
        // two months on, ends on 31 March.
        const QDate day = aMode == fpmCurrentQuartal ? today : today.addMonths(-3);
        von = firstOfQuarter(day);
        bis = lastOfMonth(von.addMonths(2));
        break;
    }
    case fpmCurrentYear:
    case fpmLastYear: {
        const int year = aMode == fpmCurrentYear ? today.year() : today.year() - 1;
        von = QDate(year, 1, 1);
        bis = QDate(year, 12, 31);
        break;
    }
    }
    // A mode without a case above leaves both dates invalid; aVon and aBis then keep their old
    // values.
    if (!von.isValid() || !bis.isValid())
        return false;
    aVon = startOfDay(von);
    aBis = endOfDay(bis);
    return true;
}
