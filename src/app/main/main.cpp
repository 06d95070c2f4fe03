#include "app/ApplicationSetup.h"
#include "app/Unit_Tempulin.h"
#include "platform/qt/QtPlatform.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetUpApplication(app);

    QtPlatform realPlatform;
    setPlatform(&realPlatform);
    const bool firstCopy = platform().acquireSingleInstance(QStringLiteral("Tempulin"));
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
