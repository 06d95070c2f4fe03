#include "app/FrameFactory.h"

#include "tracking/Unit_Frame_Tracking.h"

TFrameBase *CreateProgramFrame(TFrameClass aFrameClass, QWidget *owner)
{
    switch (aFrameClass) {
    case fcTracking:
        return new TFrame_Tracking(owner);
    case fcPersonen:
    case fcProjekte:
    case fcAuswertung:
        // The persons, projects and evaluation pages join here as they are built.
        return nullptr;
    }
    return nullptr;
}
