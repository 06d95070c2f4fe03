#include "data/TTransaction.h"

#include "data/MainConnection.h"
#include "data/TDatabaseError.h"

#include <QSqlError>

TTransaction::TTransaction(QSqlDatabase aConnection)
    : FConnection(aConnection)
{
    EnsureOpen(FConnection);
    if (!FConnection.transaction())
        throw TDatabaseError(FConnection.lastError());
    FOpen = true;
}

TTransaction::TTransaction()
    : TTransaction(MainConnection())
{ }

TTransaction::~TTransaction()
{
    if (FOpen)
        FConnection.rollback();
}

void TTransaction::Commit()
{
    // A failed commit (SQLite busy) leaves the transaction open: the destructor
    // still rolls it back.
    if (!FConnection.commit())
        throw TDatabaseError(FConnection.lastError());
    FOpen = false;
}
