#pragma once

// Where a window stands, as the settings file keeps it.
struct WindowPlacement {
    bool maximized = false;
    int left = 0;
    int top = 0;
    int Width = 0;
    int Height = 0;
};
