/*
 * Keeps one SQLite connection registered with QtSql under a fixed name; opening reuses that
 * registration, closing leaves it in place, and a failed open throws std::runtime_error with the
 * driver's text.
 */
#include "data/Connection.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <stdexcept>
namespace { const QString name = QStringLiteral("MainConnection"); }
void OpenMainConnection(const QString &databaseFile)
{
    // The false keeps QtSql from opening the connection during the lookup.
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(databaseFile);
    if (!db.open())
        throw std::runtime_error(db.lastError().text().toStdString());
}
void CloseMainConnection()
{
    if (QSqlDatabase::contains(name))
        QSqlDatabase::database(name, false).close();
}
bool MainConnectionOpen()
{
    return QSqlDatabase::contains(name) && QSqlDatabase::database(name, false).isOpen();
}
