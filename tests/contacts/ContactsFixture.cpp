#include "ContactsFixture.h"

#include "data/TDatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>

FileLock::FileLock(const QString &aFile)
    : FName(QStringLiteral("FileLock"))
{
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FName);
    connection.setDatabaseName(aFile);
    if (!connection.open())
        throw TDatabaseError(connection.lastError());
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        throw TDatabaseError(query.lastError());
}

FileLock::~FileLock()
{
    {
        QSqlDatabase connection = QSqlDatabase::database(FName);
        QSqlQuery(connection).exec(QStringLiteral("ROLLBACK"));
        connection.close();
    }
    QSqlDatabase::removeDatabase(FName);
}

void insertPerson(TestDatabase &aDb, const QString &aID, int aPositionNr, const QString &aArt, const QString &aFirma,
                  const QString &aVorname, const QString &aNachname)
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MainConnection")));
    query.prepare(QStringLiteral("INSERT INTO Personen (Person_ID, PositionNr, Art, Firma, Vorname, Nachname, "
                                 "Strasse, Plz, Ort) VALUES (?, ?, ?, ?, ?, ?, '', '', '')"));
    query.addBindValue(aID);
    query.addBindValue(aPositionNr);
    query.addBindValue(aArt);
    query.addBindValue(aFirma);
    query.addBindValue(aVorname);
    query.addBindValue(aNachname);
    if (!query.exec())
        throw TDatabaseError(query.lastError());
    Q_UNUSED(aDb)
}

void insertProject(TestDatabase &aDb, const QString &aID, const QString &aBereichID, const QString &aClientID,
                   const QString &aContractorID)
{
    aDb.exec(QStringLiteral("INSERT INTO Projekte (Projekt_ID, Bereich_ID, Auftraggeber_ID, Auftragnehmer_ID, "
                            "PositionNr, Bezeichnung) VALUES ('%1', '%2', '%3', '%4', 1, 'Projekt')")
                 .arg(aID, aBereichID, aClientID, aContractorID));
}
