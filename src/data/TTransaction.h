#pragma once

#include <QSqlDatabase>

// One transaction on a connection: begun by the constructor, rolled back by
// the destructor unless Commit ran. Failures throw TDatabaseError.
class TTransaction final
{
public:
    explicit TTransaction(QSqlDatabase aConnection);
    TTransaction(); // on the main connection
    ~TTransaction();
    Q_DISABLE_COPY_MOVE(TTransaction)

    void Commit();

private:
    QSqlDatabase FConnection;
    bool FOpen = false;
};
