#pragma once

#include "controls/menus/BRVTileMenuColors.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <vector>

class ParentFollower;
class TileMenuEdge;
class TTileMenuButton;
class TTileMenuItem;

// The main navigation menu: a full-height panel that slides in over the left
// edge of its parent, with a title, a round close button and one line per
// entry ("-" for a separator). A click on an entry slides the menu out and then
// reports the entry's number among the non-separator entries. Entries taller
// than the menu scroll beneath the fixed title (mouse wheel, keyboard focus),
// with a hint at the edge that more lie beyond.
class TBRVTileMenu final : public QWidget
{
    Q_OBJECT
public:
    explicit TBRVTileMenu(QWidget *parent = nullptr);
    ~TBRVTileMenu() override;

    // Both return only when the slide is over; neither checks the current state.
    void ShowMenu();
    void HideMenu();

    QString Caption() const { return FCaption; }
    void setCaption(const QString &value);
    QStringList MenuItems() const { return FMenuItems; }
    void setMenuItems(const QStringList &lines);
    // One image per button entry, in order; only the top-left 24x24 pixels are drawn.
    QList<QImage> Images() const { return FImages; }
    void setImages(const QList<QImage> &images);
    int PushTime() const { return FPushTime; }
    void setPushTime(int milliseconds);
    bool ShowCloseButton() const { return FShowCloseButton; }
    void setShowCloseButton(bool value);
    bool ShowMenuLine() const { return FShowMenuLine; }
    void setShowMenuLine(bool value);
    TTileMenuStyle MenuStyle() const { return FMenuStyle; }
    void setMenuStyle(TTileMenuStyle value);
    TTileMenuColors *MenuColors() const { return FMenuColors; }

    // The height follows the parent's height while this is on (the default).
    bool followParentHeight() const;
    void setFollowParentHeight(bool value);

    int itemCount() const { return int(FMenuItem.size()); }
    TTileMenuItem *Item(int line) const { return FMenuItem.at(size_t(line)); }
    TTileMenuButton *closeButton() const { return FCloseButton; }

    // Whether the entries are taller than the space below the title.
    bool overflows() const { return maxScroll() > 0; }
    // How many pixels of the entries lie scrolled away above the title.
    int scrollOffset() const { return FScrollOffset; }
    void setScrollOffset(int pixels);
    // Scrolls so that the line lies in view, clear of the edge hints where it can.
    void scrollToItem(int line);

Q_SIGNALS:
    void OnItemClick(int Index);
    void OnShowMenu();
    void OnHideMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Moves the keyboard focus to the next (step 1) or previous (-1) button
    // entry, from the focused one, or from beyond the ends with none focused
    // or fromEnd.
    void focusNextEntry(int step, bool fromEnd);
    void RebuildItems();
    void ArrangeItems();
    int contentHeight() const;
    int maxScroll() const;
    void updateEdges();
    void paintTitle(QPainter &painter, const QRect &area) const;
    void ItemClick(TTileMenuItem *aItem);
    void ColorsChanged();
    void loadCloseSymbols();
    void Slide(bool in);

    QString FCaption;
    QStringList FMenuItems;
    QList<QImage> FImages;
    int FPushTime = 100;
    TTileMenuButton *FCloseButton = nullptr;
    bool FShowCloseButton = true;
    const bool FCloseByClick = true;
    bool FShowMenuLine = true;
    TTileMenuColors *FMenuColors = nullptr;
    TTileMenuStyle FMenuStyle = tmsBlue;
    std::vector<TTileMenuItem *> FMenuItem;
    ParentFollower *FFollower = nullptr;
    int FScrollOffset = 0;
    TileMenuEdge *FTitleCover = nullptr;
    TileMenuEdge *FHintAbove = nullptr;
    TileMenuEdge *FHintBelow = nullptr;
};
