/*
 * Starts the showcase window and either runs it until it is closed or, with --grab, saves pictures
 * of it and ends. Icon theme and platform object are set up before the window, whose constructor
 * already loads icons. The picture run never enters exec() and handles events through settle()
 * instead.
 */
#include "controls/gallery/GalleryMainArea.h"
#include "controls/gallery/GalleryWindow.h"

#include "controls/menus/BRVPopupMenu.h"
#include "controls/menus/BRVTileMenu.h"
#include "platform/qt/QtPlatform.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>

namespace {

// Handling one event can post others, such as layout and paint requests, so a few rounds follow
// the first.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Saves the window, and beside it the open period menu, then ends the program.
int grabAndQuit(GalleryWindow &window, const QString &file, bool menuOpen)
{
    window.showStates();
    if (menuOpen)
        window.mainArea->MainTileMenu->ShowMenu();
    settle();
    // Taken before the popup opens. The popup is a window of its own and gets its own picture; the
    // exit code depends on this one alone.
    const bool saved = window.grab().save(file);
    TBRVPopupMenu *menu = window.PopupMenu_Period;
    // popup() returns at once, unlike exec(), so the code below can go on to highlight and grab
    // the open menu.
    menu->popup(window.mapToGlobal(QPoint(700, 420)));
    menu->setActiveAction(menu->actions().at(2));
    settle();
    QString popupFile = file;
    // For example, "shot.png" becomes "shot-popup.png".
    popupFile.replace(QLatin1String(".png"), QLatin1String("-popup.png"));
    menu->grab().save(popupFile);
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Roboto"), 10));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
    // Declared before the window, so it is destroyed after it.
    QtPlatform platformOfTheRun;
    setPlatform(&platformOfTheRun);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption grabOption(QStringLiteral("grab"), QStringLiteral("Save the window to <file> and quit."),
                                        QStringLiteral("file"));
    const QCommandLineOption menuOption(QStringLiteral("menu"), QStringLiteral("Open the tile menu first."));
    parser.addOption(grabOption);
    parser.addOption(menuOption);
    // Ends the program itself for --help or an unknown option.
    parser.process(app);

    GalleryWindow window;
    window.show();
    if (parser.isSet(grabOption)) {
        settle();
        return grabAndQuit(window, parser.value(grabOption), parser.isSet(menuOption));
    }
    if (parser.isSet(menuOption))
        QTimer::singleShot(300, &window, [&window] { window.mainArea->MainTileMenu->ShowMenu(); });
    const int result = QApplication::exec();
    setPlatform(nullptr);
    return result;
}
