#pragma once

#include "TestDatabase.h"

#include <QObject>

#include <memory>

// The base of a test class whose every function runs on a fresh TestDatabase
// with the program state reset before and after. QTest finds init() and
// cleanup() through the meta-object; a class that needs more defines its own
// and calls these.
class FreshDatabaseTest : public QObject
{
    Q_OBJECT

protected:
    ScriptedPlatform &scripted() { return FDb->scripted(); }

    std::unique_ptr<TestDatabase> FDb;

protected Q_SLOTS:
    void init();
    void cleanup();
};
