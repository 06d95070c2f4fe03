/*
 * Lets the program end at once unless a tracking is running or paused, in which case the user is
 * asked.
 */
#include "app/ProgramEnd.h"

#include "common/Unit_Var.h"
#include "platform/Platform.h"

namespace {

const QString sCloseQuestion
    = QStringLiteral("Sie haben eine Tempulin gestartet!\r\n\r\nMöchten Sie diese Tempulin verwerfen?");

} // namespace

bool MayEndProgram()
{
    if (TrackingState != tsRunning && TrackingState != tsPaused)
        return true;
    // Any answer other than mrYes counts as a refusal.
    return platform().messageDlg(sCloseQuestion, mtConfirmation, mbYes | mbNo) == mrYes;
}
