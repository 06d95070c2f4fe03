#pragma once

#include <QString>

#include <stdexcept>

class QSqlError;

// A failed database operation, carrying SQLite's own message ("database is
// locked", "file is not a database") for the default error display.
class TDatabaseError final : public std::runtime_error
{
public:
    explicit TDatabaseError(const QString &aMessage);
    explicit TDatabaseError(const QSqlError &aError);

    QString Message() const { return FMessage; }

private:
    QString FMessage;
};
