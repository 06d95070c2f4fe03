#include "app/FrameBase.h"

TFrameBase *CreateProgramFrame(TFrameClass aFrameClass, QWidget *owner)
{
    // The tracking, persons, projects and evaluation pages join here as they are built.
    Q_UNUSED(aFrameClass)
    Q_UNUSED(owner)
    return nullptr;
}
