#include "app/ApplicationSetup.h"
#include "app/Unit_Tempulin.h"
#include "platform/FontWarmUp.h"
#include "platform/qt/QtPlatform.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The font configuration is read while the toolkit connects to the
    // display and the program settles in (below).
    FontWarmUp fonts;
    QApplication app(argc, argv);
    SetUpApplication(app);
    // The toolkit's font list follows on that thread while the window is
    // built, which measures no text before it is shown, and then the first
    // page's clock.
    FontListAhead fontList(fonts, [ratio = app.devicePixelRatio()] { DrawFirstPageAhead(ratio); });

    QtPlatform realPlatform;
    setPlatform(&realPlatform);
    const bool firstCopy = platform().acquireSingleInstance(QStringLiteral("Tempulin"));
    // Text from here on: the message, the window icon, the window.
    fonts.wait();
    SetProgramWindowIcon();

    if (!firstCopy) {
        platform().showMessage(QStringLiteral("Tempulin wurde bereits gestartet!"));
        // The person wanted the program: the running copy comes to the front.
        platform().showRunningCopy();
        return 0;
    }
    // The run ends with the main window's close (OnProgramEnd), never because
    // the last window went: a window hidden to the panel icon, and a question
    // asked from there, are not the end.
    QApplication::setQuitOnLastWindowClosed(false);

    int result = 1;
    {
        TForm_Tempulin window;
        if (window.FormCreate()) {
            // Ends the run even when another window refused to close.
            QObject::connect(
                &window, &TForm_Tempulin::OnProgramEnd, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            window.showAsPlaced();
            result = QApplication::exec();
        }
    }
    setPlatform(nullptr);
    return result;
}
