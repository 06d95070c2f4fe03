#include "data/SqlDialect.h"

#include <QRegularExpression>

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
    static const QRegularExpression castToInteger(
        QStringLiteral(R"(CAST\((LTRIM\(\w+,'[A-Za-z]+'\)) AS INTEGER\))"), QRegularExpression::CaseInsensitiveOption);
    // SQLite hands out the groups of a GROUP BY in the order of their key;
    // PostgreSQL in any order unless told.
    static const QRegularExpression trailingGroupBy(QStringLiteral(R"(\bGROUP BY ([\w.]+)\s*$)"),
                                                    QRegularExpression::CaseInsensitiveOption);
    QString result = sql;
    result.replace(quotedPrefix, QStringLiteral("LTRIM(\\1,'\\2')"));
    result.replace(castToInteger, QStringLiteral("sqlite_integer(\\1)"));
    const QRegularExpressionMatch group = trailingGroupBy.match(result);
    if (group.hasMatch())
        result += QStringLiteral(" ORDER BY ") + group.captured(1);
    return result;
}

} // namespace SqlDialect
