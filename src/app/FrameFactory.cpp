#include "app/FrameFactory.h"

#include "evaluation/Unit_Frame_Auswertung.h"
#include "tracking/Unit_Frame_Tracking.h"

TFrameBase *CreateProgramFrame(TFrameClass aFrameClass, QWidget *owner)
{
    switch (aFrameClass) {
    case fcTracking:
        return new TFrame_Tracking(owner);
    case fcAuswertung:
        return new TFrame_Auswertung(owner);
    case fcPersonen:
    case fcProjekte:
        // The persons and projects pages join here as they are built.
        return nullptr;
    }
    return nullptr;
}
