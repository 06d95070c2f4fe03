/*
 * Runs BEGIN IMMEDIATE, COMMIT and ROLLBACK as plain statements and remembers in FOpen whether a
 * rollback is still due.
 */
#include "invoices/ImmediateTransaction.h"

#include "data/MainConnection.h"
#include "data/TDatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

void run(QSqlDatabase &connection, const char *statement)
{
    QSqlQuery query(connection);
    if (!query.exec(QString::fromLatin1(statement)))
        throw TDatabaseError(query.lastError());
}

} // namespace

ImmediateTransaction::ImmediateTransaction(QSqlDatabase connection)
    : FConnection(connection)
{
    EnsureOpen(FConnection);
    run(FConnection, "BEGIN IMMEDIATE");
    FOpen = true;
}

ImmediateTransaction::~ImmediateTransaction()
{
    if (FOpen)
        QSqlQuery(FConnection).exec(QStringLiteral("ROLLBACK"));
}

void ImmediateTransaction::commit()
{
    // If COMMIT fails, run() throws before FOpen is cleared, so the destructor still tries to roll
    // back.
    run(FConnection, "COMMIT");
    FOpen = false;
}
