/*
 * Turns a FrameClass into a newly built page, passing owner to the page's constructor.
 */
#include "app/FrameFactory.h"

#include "contacts/ui/Unit_Frame_Personen.h"
#include "evaluation/ui/Unit_Frame_Auswertung.h"
#include "projects/ui/Unit_Frame_Projekte.h"
#include "tracking/ui/Unit_Frame_Tracking.h"

FrameBase *CreateProgramFrame(FrameClass frameClass, QWidget *owner)
{
    switch (frameClass) {
    case fcTracking:
        return new TFrame_Tracking(owner);
    case fcPersonen:
        return new TFrame_Personen(owner);
    case fcAuswertung:
        return new TFrame_Auswertung(owner);
    case fcProjekte:
        return new TFrame_Projekte(owner);
    }
    // Reached only by a value outside the enumerators; without a default label the compiler can
    // warn about a new one left out.
    return nullptr;
}
