#include "data/SqlDialect.h"

#include <QRegularExpression>

namespace {

// SQLite lets a grouped statement name a column outside the groups and takes
// it from one of the group's rows; the program's statements do so only with
// columns that are the same on every row of a group (a project's name beside
// the sums of its entries). PostgreSQL wants them aggregated: each such
// line of the select list (one column per line, as the statements are
// written) becomes MIN of it under its own name.
QString withGroupedBareColumns(const QString &sql)
{
    static const QRegularExpression bareColumn(QStringLiteral(R"(^((?:\w+\.)?(\w+))(?: AS (\w+))?,$)"));
    QStringList lines = sql.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.startsWith(QLatin1String("FROM "), Qt::CaseInsensitive))
            break;
        const QRegularExpressionMatch match = bareColumn.match(line);
        if (match.hasMatch()) {
            const QString name = match.captured(3).isEmpty() ? match.captured(2) : match.captured(3);
            line = QStringLiteral("MIN(%1) AS %2,").arg(match.captured(1), name);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

namespace SqlDialect {

bool isServer(const QSqlDatabase &connection)
{
    return connection.driverName() == QLatin1String("QPSQL");
}

QString statementFor(const QSqlDatabase &connection, const QString &sql)
{
    return isServer(connection) ? forServer(sql) : sql;
}

QString forServer(const QString &sql)
{
    // SQLite reads "ZE" as a string where no column has that name;
    // PostgreSQL only as a name. The identifier prefixes are letters only.
    static const QRegularExpression quotedPrefix(QStringLiteral(R"re(LTRIM\((\w+),"([A-Za-z]+)"\))re"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // SQLite casts a text without digits to 0 where PostgreSQL fails.
    static const QRegularExpression castToInteger(QStringLiteral(R"(CAST\((LTRIM\(\w+,'[A-Za-z]+'\)) AS INTEGER\))"),
                                                  QRegularExpression::CaseInsensitiveOption);
    // SQLite hands out the groups of a GROUP BY in the order of their key;
    // PostgreSQL in any order unless told.
    static const QRegularExpression trailingGroupBy(QStringLiteral(R"(\bGROUP BY ([\w.]+)\s*$)"),
                                                    QRegularExpression::CaseInsensitiveOption);
    QString result = sql;
    result.replace(quotedPrefix, QStringLiteral("LTRIM(\\1,'\\2')"));
    result.replace(castToInteger, QStringLiteral("sqlite_integer(\\1)"));
    const QRegularExpressionMatch group = trailingGroupBy.match(result);
    if (group.hasMatch()) {
        result = withGroupedBareColumns(result);
        result += QStringLiteral(" ORDER BY ") + group.captured(1);
    }
    return result;
}

} // namespace SqlDialect
