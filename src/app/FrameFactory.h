#pragma once

#include "controls/FrameBase.h"

#include <functional>

// Builds the page of a class; nullptr when the class cannot be built. Throwing
// counts as "could not be built" as well.
using TFrameFactory = std::function<TFrameBase *(TFrameClass, QWidget *owner)>;

// The program's own pages.
TFrameBase *CreateProgramFrame(TFrameClass aFrameClass, QWidget *owner);
