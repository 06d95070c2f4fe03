#pragma once

#include <QWidget>

class TBRVBlendPanel;
class TBRVDsgListView;
class TBRVMenuDesigner;
class TBRVTileMenu;
class TBRVToolBar;
class TVistaGradPanel;

// The main window's client as the program builds it: top bar, a frame with
// tool bar, list and status bar, the tile menu and the blend panel over it.
class GalleryMainArea final : public QWidget
{
    Q_OBJECT
public:
    explicit GalleryMainArea(QWidget *parent = nullptr);

    TBRVTileMenu *MainTileMenu = nullptr;
    TBRVBlendPanel *BlendPanel_Menu = nullptr;
    TVistaGradPanel *VGradPanel_Home = nullptr;
    TBRVToolBar *BRVToolBar_Personen = nullptr;
    TBRVDsgListView *ListView_Personen = nullptr;
    TVistaGradPanel *VGradPanel_Personen_Status = nullptr;
    TBRVMenuDesigner *BRVMenuDesigner1 = nullptr;

private:
    void buildTileMenu();
    void buildBlendPanel();
    QWidget *buildFrame();
    void buildList();
};
