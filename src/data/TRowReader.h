#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// A read-only statement stepped on the main connection's SQLite handle
// directly, for lists of thousands of rows: each value is read once, where it
// lies, instead of through a variant per value. Values are bound by name as
// text and read by column position; texts read as TQuery::AsText reads them
// (NULL as ""). Every failure throws TDatabaseError with SQLite's message.
class TRowReader final
{
public:
    explicit TRowReader(const QString &aSQL);
    ~TRowReader();
    Q_DISABLE_COPY_MOVE(TRowReader)

    // A null QString is bound as the empty text, as TQuery::Bind does.
    TRowReader &Bind(const QString &aName, const QString &aText);
    bool Next();

    QString Text(int aColumn) const;
    // The stored text when it is a text of ASCII characters only, one byte per
    // character (the cheap form for fixed-position texts such as dates); a null
    // view otherwise, when Text must be used.
    QLatin1StringView Ascii(int aColumn) const;

private:
    [[noreturn]] void fail() const;

    sqlite3 *FConnection = nullptr;
    sqlite3_stmt *FStatement = nullptr;
};
