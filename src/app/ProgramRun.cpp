#include "app/ProgramRun.h"

#include "app/ApplicationSetup.h"
#include "app/Unit_Tempulin.h"
#include "platform/Platform.h"
#include "platform/qt/QtPlatform.h"

#include <QApplication>

namespace {

// The main window from its creation to the end of the event loop. It goes
// before the platform: its end still writes the settings.
int runMainWindow(QApplication &app, const ProgramRunOptions &options)
{
    TForm_Tempulin window;
    if (!window.FormCreate())
        return 1;
    // Ends the run even when another window refused to close.
    QObject::connect(
        &window, &TForm_Tempulin::OnProgramEnd, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    window.showAsPlaced();
    if (options.shown)
        options.shown(window);
    return QApplication::exec();
}

} // namespace

int RunProgram(int &argc, char **argv, const ProgramRunOptions &options)
{
    QApplication app(argc, argv);
    SetUpApplication(app);

    const std::unique_ptr<Platform> ownPlatform
        = options.makePlatform ? options.makePlatform() : std::make_unique<QtPlatform>();
    setPlatform(ownPlatform.get());
    const bool firstCopy = platform().acquireSingleInstance(QStringLiteral("Tempulin"));
    SetProgramWindowIcon();

    int result = 0;
    if (!firstCopy) {
        platform().showMessage(QStringLiteral("Tempulin wurde bereits gestartet!"));
        // The person wanted the program: the running copy comes to the front.
        platform().showRunningCopy();
    } else {
        // The run ends with the main window's close (OnProgramEnd), never
        // because the last window went: a window hidden to the panel icon, and
        // a question asked from there, are not the end.
        QApplication::setQuitOnLastWindowClosed(false);
        result = runMainWindow(app, options);
    }
    setPlatform(nullptr);
    return result;
}
