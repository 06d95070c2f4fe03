#pragma once

#include "platform/ScriptedPlatform.h"

#include <QString>
#include <QTemporaryDir>

// A fresh "Tempulin.db" in a temporary data folder, opened as the main
// connection, with a ScriptedPlatform installed. When the run names a test
// server (TestServer), the main connection is an emptied database on that
// server instead: the same tests run on either store. Everything goes at destruction:
// connection, platform, folder. Create one per test function (init/cleanup).
class TestDatabase final
{
public:
    TestDatabase();
    ~TestDatabase();
    Q_DISABLE_COPY_MOVE(TestDatabase)

    QString folder() const { return FFolder.path(); }
    QString file() const { return FFolder.filePath(QStringLiteral("Tempulin.db")); }
    ScriptedPlatform &scripted() { return FPlatform; }

    // Closes and unregisters the main connection, then opens it again on the file.
    void reopen();
    // Fixed SQL of a test's own setup; fails the test's expectations by throwing.
    void exec(const QString &aSQL);
    // The first column of the first row as text ("" for NULL or no row).
    QString value(const QString &sql);
    int count(const QString &table);

    static bool onServer();

private:
    void open(bool fresh);

    QTemporaryDir FFolder;
    ScriptedPlatform FPlatform;
};
