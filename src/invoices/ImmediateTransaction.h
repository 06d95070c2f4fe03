#pragma once

#include <QSqlDatabase>

// A transaction that takes the file's write lock when it begins. Drawing the
// next invoice number reads and then writes the counter: begun deferred, two
// connections could both read the same number before either writes. Waits as
// long as the connection's busy timeout; rolled back by the destructor unless
// committed. Failures throw TDatabaseError.
class ImmediateTransaction final
{
public:
    explicit ImmediateTransaction(QSqlDatabase connection);
    ~ImmediateTransaction();
    Q_DISABLE_COPY_MOVE(ImmediateTransaction)

    void commit();

private:
    QSqlDatabase FConnection;
    bool FOpen = false;
};
