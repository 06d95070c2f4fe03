#pragma once

#include <QImage>
#include <QList>
#include <QStringList>

class QFrame;
class QLabel;
class QScrollArea;
class QWidget;
class TBRVBlendPanel;
class TBRVMenuDesigner;
class TBRVPopupMenu;
class TBRVTileMenu;
class TForm_Tempulin;
class TVistaGradPanel;

// The controls of the tile menu: the menu, the blend panel that covers the
// page while it is open, with a line and the home page beside the menu.
struct TileMenuParts {
    TBRVBlendPanel *blendPanel = nullptr;
    QFrame *blendLine = nullptr;
    QScrollArea *infoBox = nullptr;
    QLabel *infoImage = nullptr;
    TBRVTileMenu *tileMenu = nullptr;
    // "Import und Export": opened where its entry was.
    TBRVPopupMenu *transferMenu = nullptr;
};

// What the main window's tile menu does: it builds the menu with its blend
// panel, opens and closes them over the top bar, draws the home page beside
// the open menu and carries out the chosen entry (a page, a dialog, help, the
// end of the program). The window's handlers hand on to it.
class TileMenuActions final
{
public:
    // Builds the parts on client; clicks on the home page reach the window's event filter.
    TileMenuActions(TForm_Tempulin &window, QWidget *client, TVistaGradPanel *topBar);
    Q_DISABLE_COPY_MOVE(TileMenuActions)

    const TileMenuParts &parts() const { return FParts; }

    // The lines of the tile menu, "-" for a separator.
    static QStringList lines();

    void menuOpened();
    void menuClosed();
    // The blend panel is in: the home page is drawn for the box's width.
    void showHomePage();
    void closeMenu();
    // Places the line and the home page's box beside the menu.
    void layOutBlendPanel();
    void choose(int index);

private:
    void build(QWidget *client);
    void buildTransferMenu(QWidget *client);
    void openTransferMenu();
    // A dialog entry: the dialogs of settings, data, invoices and information.
    void openDialog(int index);

    TForm_Tempulin &FWindow;
    TVistaGradPanel *FTopBar;
    TileMenuParts FParts;
    TBRVMenuDesigner *FMenuDesigner = nullptr;
};
