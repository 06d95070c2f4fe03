#pragma once

#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;
class TQuery;

// A read-only statement stepped on the main connection's SQLite handle
// directly, for lists of thousands of rows: each value is read once, where it
// lies, instead of through a variant per value. Values are bound by name as
// text and read by column position; texts read as TQuery::AsText reads them
// (NULL as ""). Every failure throws TDatabaseError with SQLite's message.
//
// The handle is only used when the driver runs on the SQLite library this
// program is linked against, which the connection checks each time it
// connects; otherwise the rows come through TQuery, with the same texts.
class RowReader final
{
public:
    explicit RowReader(const QString &sql);
    ~RowReader();
    Q_DISABLE_COPY_MOVE(RowReader)

    // Whether new readers use the handle. Set after each connect; tests set
    // it to read the same rows both ways.
    static bool direct();
    static void setDirect(bool direct);

    // A null QString is bound as the empty text, as TQuery::Bind does.
    RowReader &bind(const QString &name, const QString &text);
    bool next();

    // The position of a result column, found as TQuery finds it (the name as
    // the statement spells it, else regardless of case); throws when the
    // statement has no such column. Call after the binds: the plain path runs
    // the statement to learn its columns.
    int column(const QString &name);

    QString text(int position) const;
    // The stored text when it is a text of ASCII characters only, one byte per
    // character (the cheap form for fixed-position texts such as dates); a null
    // view otherwise, when text() must be used, and always through TQuery.
    QLatin1StringView ascii(int position) const;

private:
    [[noreturn]] void fail() const;
    void execPlain();

    sqlite3 *FConnection = nullptr;
    sqlite3_stmt *FStatement = nullptr;
    // The plain path: the statement, run at the first Next.
    std::unique_ptr<TQuery> FQuery;
    QString FSQL;
    bool FExecuted = false;
};
