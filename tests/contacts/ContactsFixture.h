#pragma once

#include "TestDatabase.h"

#include <QSqlDatabase>
#include <QString>

// A second connection to the test's file that holds the write lock, as another
// program would, until it is destroyed. Reading stays possible.
class FileLock final
{
public:
    explicit FileLock(const QString &file);
    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

private:
    QString FName;
};

// A person row written straight into the table, as another version of the
// program or a damaged file may have left it.
void insertPerson(TestDatabase &db, const QString &id, int positionNr, const QString &art, const QString &firma,
                  const QString &vorname, const QString &nachname);
// A project referring to an area, a client and a contractor.
void insertProject(TestDatabase &db, const QString &id, const QString &bereichID, const QString &clientID,
                   const QString &contractorID);
