#pragma once

#include <QSqlDatabase>
#include <QString>

// Table and column names passed here are program constants, never user input.
// Database errors are not caught: they reach the caller as TDatabaseError.

// The next key of a table: prefix + (largest number in use + 1), at least six
// digits ("ZE000011"). The prefix letters are stripped from the left as a set.
// On a server store the table stays locked for new keys until the caller's
// transaction ends: callers draw and insert in one transaction.
QString GetNextID(QSqlDatabase aConnection, const QString &aPrefix, const QString &aTable, const QString &aKeyColumn);

// The table's largest PositionNr + 1, on the main connection; 1 for an empty table.
int GetNextPositionNr(const QString &aTable);

// The number of rows of a table; 0 when the count cannot be read.
int GetRecordCount(QSqlDatabase aConnection, const QString &aTable);
