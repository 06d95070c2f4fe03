#include "app/FrameFactory.h"

#include "contacts/Unit_Frame_Personen.h"
#include "tracking/Unit_Frame_Tracking.h"

TFrameBase *CreateProgramFrame(TFrameClass aFrameClass, QWidget *owner)
{
    switch (aFrameClass) {
    case fcTracking:
        return new TFrame_Tracking(owner);
    case fcPersonen:
        return new TFrame_Personen(owner);
    case fcProjekte:
    case fcAuswertung:
        // The projects and evaluation pages join here as they are built.
        return nullptr;
    }
    return nullptr;
}
