#pragma once

#include <functional>
#include <memory>

class Platform;
class TForm_Tempulin;

// What a run may do otherwise than the installed program: a stand-in in place
// of the real platform (the start-up benchmark's scripted one), and a look at
// the main window once it is shown.
struct ProgramRunOptions {
    // Made after the application object; empty: the real platform (QtPlatform).
    std::function<std::unique_ptr<Platform>()> makePlatform;
    std::function<void(TForm_Tempulin &)> shown;
};

// The program's one start and run: the application object and its set-up,
// the platform, the single running copy, the window icon, the main window with
// its settings, database and first page (TForm_Tempulin::FormCreate), the
// event loop, and the end. main() runs it, and so does the start-up benchmark.
int RunProgram(int &argc, char **argv, const ProgramRunOptions &options = {});
