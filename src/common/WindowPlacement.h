#pragma once

// Where a window stands, as the settings file keeps it.
struct WindowPlacement {
    bool Maximized = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};
