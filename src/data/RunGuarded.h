#pragma once

#include <functional>

// Runs the body of an event handler. Any exception ends the action: its text is
// shown in a plain message (the default error display) and nothing escapes into
// the event loop. Returns true when the body ran to its end.
bool RunGuarded(const std::function<void()> &aBody);
