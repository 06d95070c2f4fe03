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

const QStringList AggregateLines = {
    QStringLiteral("(sum(strftime('%s', DATETIME(e.BisDatum, e.BisZeit)) - strftime('%s', DATETIME(e.VonDatum, "
                   "e.VonZeit)))) / 3600 AS Stunden,"),
    QStringLiteral("(sum(strftime('%s', DATETIME(e.BisDatum, e.BisZeit)) - strftime('%s', DATETIME(e.VonDatum, "
                   "e.VonZeit)) % (3600 * 24)) % 3600) / 60 AS Minuten,"),
    QStringLiteral("(sum(strftime('%s', e.Pause) % (3600 * 24))) / 3600 AS PauseStunden,"),
    QStringLiteral("(sum(strftime('%s', e.Pause) % (3600 * 24)) % 3600) / 60 AS PauseMinuten"),
};

const QStringList JoinLines = {
    QStringLiteral("FROM Erfassungen e"),
    QStringLiteral("LEFT JOIN Aufgaben a USING(Aufgabe_ID)"),
    QStringLiteral("LEFT JOIN Projekte p ON (p.Projekt_ID=a.Projekt_ID)"),
};

// The net time of one result row; none when a sum is empty.
std::optional<NetTime> netTimeOf(const TQuery &aQuery, int aRoundTime)
{
    int values[4] = {};
    const QString columns[4] = {QStringLiteral("Stunden"), QStringLiteral("Minuten"), QStringLiteral("PauseStunden"),
                                QStringLiteral("PauseMinuten")};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = aQuery.AsText(columns[i]).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return ComputeNetTime(values[0], values[1], values[2], values[3], aRoundTime);
}

QString money(double aValue)
{
    return FormatSettings::FormatFloat(aValue, 0, 2);
}

} // namespace

std::optional<double> ParseRate(const QString &aText)
{
    return FormatSettings::ParseDecimal(DotToComma(aText));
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
    if (!query.Next())
        return false;
    const std::optional<NetTime> net = netTimeOf(query, RoundTime);
    if (!net)
        return false;

    aArbeitszeit = net->displayText();
    if (const std::optional<double> rate = ParseRate(query.AsText(QStringLiteral("Stundenlohn")))) {
        aStundenlohn = money(*rate);
        // The wage counts with the rate as shown, with two decimals.
        const double shownRate = FormatSettings::ParseDecimal(aStundenlohn).value_or(*rate);
        aArbeitslohn = money(net->Decimal() * shownRate);
    }
    return true;
}

QString EvaluationSQL(const EvaluationScope &aScope)
{
    QStringList lines {QStringLiteral("SELECT"), QStringLiteral("p.Bezeichnung AS Projekt,"),
                       QStringLiteral("a.Bezeichnung AS Aufgabe,"), QStringLiteral("p.Farbe,")};
    lines << AggregateLines << JoinLines;
    QStringList conditions;
    if (!aScope.ProjektID.isEmpty())
        conditions << QStringLiteral("(p.Projekt_ID = :ProjektID)");
    if (!aScope.BereichID.isEmpty())
        conditions << QStringLiteral("(p.Bereich_ID = :BereichID)");
    if (aScope.Von && aScope.Bis)
        conditions << QStringLiteral("(e.VonDatum BETWEEN :Von AND :Bis)");
    for (qsizetype i = 0; i < conditions.size(); ++i)
        lines << (i == 0 ? QStringLiteral("WHERE ") : QStringLiteral("AND ")) + conditions.at(i);
    lines << (aScope.ProjektID.isEmpty() ? QStringLiteral("GROUP BY p.Projekt_ID")
                                         : QStringLiteral("GROUP BY Aufgabe_ID"));
    return lines.join(QLatin1Char('\n'));
}

QList<EvaluationRow> RunEvaluation(const EvaluationScope &aScope, int aRoundTime)
{
    TQuery query(EvaluationSQL(aScope));
    if (!aScope.ProjektID.isEmpty())
        query.Bind(QStringLiteral("ProjektID"), aScope.ProjektID);
    if (!aScope.BereichID.isEmpty())
        query.Bind(QStringLiteral("BereichID"), aScope.BereichID);
    if (aScope.Von && aScope.Bis) {
        query.Bind(QStringLiteral("Von"), FormatSettings::StoredDate(*aScope.Von));
        query.Bind(QStringLiteral("Bis"), FormatSettings::StoredDate(*aScope.Bis));
    }
    query.Exec();

    const bool perTask = !aScope.ProjektID.isEmpty();
    QList<EvaluationRow> rows;
    while (query.Next()) {
        const std::optional<NetTime> net = netTimeOf(query, aRoundTime);
        if (!net)
            continue;
        EvaluationRow row;
        row.Hours = net->Decimal();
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

QDateTime startOfDay(const QDate &aDate)
{
    return QDateTime(aDate, QTime(0, 0));
}

QDateTime endOfDay(const QDate &aDate)
{
    return QDateTime(aDate, QTime(23, 59, 59, 999));
}

QDate firstOfQuarter(const QDate &aDate)
{
    return QDate(aDate.year(), ((aDate.month() - 1) / 3) * 3 + 1, 1);
}

QDate lastOfMonth(const QDate &aDate)
{
    return QDate(aDate.year(), aDate.month(), aDate.daysInMonth());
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
        von = day.addDays(1 - day.dayOfWeek());
        bis = von.addDays(6);
        break;
    }
    case fpmCurrentMonth:
    case fpmLastMonth: {
        const QDate day = aMode == fpmCurrentMonth ? today : today.addMonths(-1);
        von = QDate(day.year(), day.month(), 1);
        bis = lastOfMonth(day);
        break;
    }
    case fpmCurrentQuartal:
    case fpmLastQuartal: {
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
    if (!von.isValid() || !bis.isValid())
        return false;
    aVon = startOfDay(von);
    aBis = endOfDay(bis);
    return true;
}
