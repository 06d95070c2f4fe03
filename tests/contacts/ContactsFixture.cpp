/*
 * Puts a test database into states the program itself wouldn't easily produce: locked by another
 * connection, or holding rows inserted with plain SQL. The insert helpers work on the test's own
 * database, whereas FileLock opens a further connection to the same file and keeps a transaction
 * open for its lifetime. In the constructor and insertPerson, SQL errors are thrown as
 * TDatabaseError.
 */
#include "ContactsFixture.h"

#include "data/TDatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

// The connection name is fixed, so keep just one FileLock alive at a time: adding a second
// connection under that name would replace the first.
FileLock::FileLock(const QString &file)
    : FName(QStringLiteral("FileLock"))
{
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
    connection.setDatabaseName(file);
    if (!connection.open())
        throw TDatabaseError(connection.lastError());
    QSqlQuery query(connection);
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write
    // and lock nothing until then.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        throw TDatabaseError(query.lastError());
}

FileLock::~FileLock()
{
    {
        // The inner block destroys the connection and query objects before removeDatabase, which
        // Qt requires to be called with none of them left.
        QSqlDatabase connection = QSqlDatabase::database(FName);
        QSqlQuery(connection).exec(QStringLiteral("ROLLBACK"));
        connection.close();
    }
    QSqlDatabase::removeDatabase(FName);
}

void insertPerson(TestDatabase &db, const QString &id, int positionNr, const QString &art, const QString &firma,
                  const QString &vorname, const QString &nachname)
{
    // The row goes through the connection named MainConnection, not through db, so that connection
    // must be open already.
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MainConnection")));
    query.prepare(QStringLiteral("INSERT INTO Personen (Person_ID, PositionNr, Art, Firma, Vorname, Nachname, "
                                 "Strasse, Plz, Ort) VALUES (?, ?, ?, ?, ?, ?, '', '', '')"));
    query.addBindValue(id);
    query.addBindValue(positionNr);
    query.addBindValue(art);
    query.addBindValue(firma);
    query.addBindValue(vorname);
    query.addBindValue(nachname);
    if (!query.exec())
        throw TDatabaseError(query.lastError());
    Q_UNUSED(db)
}

void insertProject(TestDatabase &db, const QString &id, const QString &bereichID, const QString &clientID,
                   const QString &contractorID)
{
    // The ids are placed between single quotes in the SQL text, so they must not contain a quote
    // themselves.
    db.exec(QStringLiteral("INSERT INTO Projekte (Projekt_ID, Bereich_ID, Auftraggeber_ID, Auftragnehmer_ID, "
                           "PositionNr, Bezeichnung) VALUES ('%1', '%2', '%3', '%4', 1, 'Projekt')")
                .arg(id, bereichID, clientID, contractorID));
}
