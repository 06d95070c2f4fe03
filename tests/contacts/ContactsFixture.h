#pragma once

#include "TestDatabase.h"

#include <QSqlDatabase>
#include <QString>

// A second connection to the test's file that holds the write lock, as another
// program would, until it is destroyed. Reading stays possible.
class FileLock final
{
public:
    explicit FileLock(const QString &aFile);
    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

private:
    QString FName;
};

// A person row written straight into the table, as another version of the
// program or a damaged file may have left it.
void insertPerson(TestDatabase &aDb, const QString &aID, int aPositionNr, const QString &aArt, const QString &aFirma,
                  const QString &aVorname, const QString &aNachname);
// A project referring to an area, a client and a contractor.
void insertProject(TestDatabase &aDb, const QString &aID, const QString &aBereichID, const QString &aClientID,
                   const QString &aContractorID);
