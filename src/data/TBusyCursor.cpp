/*
 * Forwards construction and destruction to the platform's paired cursor calls.
 */
#include "data/TBusyCursor.h"

#include "platform/Platform.h"

TBusyCursor::TBusyCursor()
{
    platform().showBusyCursor();
}

TBusyCursor::~TBusyCursor()
{
    platform().hideBusyCursor();
}
