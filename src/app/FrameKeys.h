#pragma once

#include "controls/FrameBase.h"

#include <Qt>

// The main window's key table: the page command a key stands for.
namespace FrameKeys {

// The command of key with modifiers, fkNone for none.
TFrameKeyTyp commandOf(int key, Qt::KeyboardModifiers modifiers);

} // namespace FrameKeys
