/*
 * Resets the program state before the database opens and after it closes.
 */
#include "FreshDatabaseTest.h"

#include "common/Unit_Var.h"

void FreshDatabaseTest::init()
{
    ResetProgramState();
    FDb = std::make_unique<TestDatabase>();
}

void FreshDatabaseTest::cleanup()
{
    FDb.reset();
    ResetProgramState();
}
