#pragma once

#include "controls/FrameBase.h"

#include <functional>

// The pages the main window shows in its client area, one at a time.
enum FrameClass { fcTracking, fcPersonen, fcProjekte, fcAuswertung };

// Builds the page of a class; nullptr when the class cannot be built. Throwing
// counts as "could not be built" as well.
using FrameFactory = std::function<FrameBase *(FrameClass, QWidget *owner)>;

// The program's own pages.
FrameBase *CreateProgramFrame(FrameClass frameClass, QWidget *owner);
