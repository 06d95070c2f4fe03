#pragma once

#include <QWidget>

class GalleryMainArea;
class TBRVPopupMenu;
class TBRVLinkLabel;

// The gallery: the main window's client at the left, the dialog and list
// controls at the right.
class GalleryWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit GalleryWindow(QWidget *parent = nullptr);

    GalleryMainArea *mainArea = nullptr;
    TBRVPopupMenu *PopupMenu_Period = nullptr;
    TBRVLinkLabel *LinkLabel_Period = nullptr;

    // Puts the controls into the states worth looking at (hot button, hovered entry).
    void showStates();

private:
    QWidget *buildSideColumn();
    QWidget *buildListBox();
    QWidget *buildSnapLine();
    QWidget *buildButtons();
    QWidget *buildCheckBoxes();
    QWidget *buildLabels();
    void buildPopupMenu();
};
