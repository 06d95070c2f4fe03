#pragma once

#include <QtGlobal>

// Shows the busy cursor for its lifetime (through the platform), also when the
// work in between throws.
class TBusyCursor final
{
public:
    TBusyCursor();
    ~TBusyCursor();
    Q_DISABLE_COPY_MOVE(TBusyCursor)
};
