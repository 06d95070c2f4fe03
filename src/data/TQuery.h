#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

// One statement on a connection, from prepare to finish. Values are bound by
// name (":ProjektID"); rows are read by column name as text, NULL as "".
// Every failure throws TDatabaseError with SQLite's message.
class TQuery final
{
public:
    // On the main connection; reopens it first when it was closed.
    explicit TQuery(const QString &aSQL);
    TQuery(QSqlDatabase aConnection, const QString &aSQL);
    ~TQuery();
    Q_DISABLE_COPY_MOVE(TQuery)

    // A null QString is bound as the empty text: an absent reference is stored
    // as "", never as NULL. Bind NULL on purpose with BindNull.
    TQuery &Bind(const QString &name, const QVariant &value);
    TQuery &BindNull(const QString &name);

    // Runs the statement; a query's rows are then read with Next.
    TQuery &Exec();
    bool Next();

    QString AsText(const QString &aColumn) const;
    // For loops over many rows: the column's position, looked up once after
    // Exec, then the value at that position without a lookup by name.
    int ColumnIndex(const QString &column) const { return columnIndex(column); }
    QString AsText(int columnIndex) const;
    bool IsNull(const QString &column) const;
    int rowsAffected() const;

private:
    int columnIndex(const QString &column) const;

    QSqlQuery FQuery;
    // The column names of the statement, read once: asking the query's record
    // on every value copies all fields of the row, which costs more than the
    // value itself on long lists.
    mutable QStringList FColumns;
    mutable bool FColumnsRead = false;
};
