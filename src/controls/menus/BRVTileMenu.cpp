/*
 * Builds one child widget per text line, stacks them below a 56-pixel title and slides the whole
 * panel in and out sideways. New lines or images recreate the children, while resizing and
 * scrolling only place them again through ArrangeItems, which then refreshes the title cover and
 * the hints. Layout, wheel and keyboard focus share FScrollOffset, kept between 0 and maxScroll().
 * A click on an entry arrives in ItemClick, which hides the menu before it reports the number.
 */
#include "controls/menus/BRVTileMenu.h"

#include "controls/panels/BRVParentFollower.h"

#include "controls/buttons/BRVTileMenuButton.h"
#include "controls/menus/BRVTileMenuEdge.h"
#include "controls/menus/BRVTileMenuItem.h"
#include "controls/panels/BRVLocalLoop.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

using BRVGraphics::toQColor;

namespace {
constexpr int FirstItemTop = 56;
// The height of the hint that more entries lie beyond an edge.
constexpr int EdgeHintHeight = 20;
// One notch of the mouse wheel scrolls by one button entry.
constexpr int WheelStep = 40;
} // namespace

TBRVTileMenu::TBRVTileMenu(QWidget *parent)
    : QWidget(parent)
    , FCloseButton(new TTileMenuButton(this))
    , FMenuColors(new TTileMenuColors(this))
{
    resize(400, 500);
    // Qt does not erase the background with this attribute set, so paintEvent has to fill the
    // whole exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setFont(QFont(QStringLiteral("Segoe UI"), 11));
    // At a width of 400 the button covers x 360 to 391, which leaves 8 pixels to the right edge;
    // ArrangeItems keeps that margin after a resize.
    FCloseButton->setGeometry(width() - 40, 8, 32, 32);
    // Child widgets are drawn over their parent's own painting, so entries scrolled upwards would
    // cover the title painted by the menu. This strip paints the title a second time, above them.
    FTitleCover = new TileMenuEdge(this, [this](QPainter &painter, const QRect &area) {
        painter.fillRect(area, toQColor(FMenuColors->MenuColor()));
        paintTitle(painter, area);
    });
    const auto hint = [this](bool below) {
        auto *edge = new TileMenuEdge(this, [this, below](QPainter &painter, const QRect &area) {
            TileMenuEdge::paintMoreHint(painter, area, toQColor(FMenuColors->MenuColor()),
                                        toQColor(FMenuColors->MenuFontColor()), below);
        });
        // Clicks and the wheel reach the entry beneath.
        edge->setAttribute(Qt::WA_TransparentForMouseEvents);
        return edge;
    };
    FHintAbove = hint(false);
    FHintBelow = hint(true);
    loadCloseSymbols();
    connect(FCloseButton, &TTileMenuButton::OnClick, this, &TBRVTileMenu::HideMenu);
    connect(FMenuColors, &TTileMenuColors::OnChangeColors, this, &TBRVTileMenu::ColorsChanged);
    // The menu is as tall as the client area it covers; it never changes its
    // own width or left position.
    FFollower = new ParentFollower(this, [this](const QRect &aArea) { resize(width(), aArea.height()); });
}

TBRVTileMenu::~TBRVTileMenu() = default;

// The signal goes out before the slide, so a connected slot can still change the entries. The
// scroll then returns to the top, whatever position the last use left behind.
void TBRVTileMenu::ShowMenu()
{
    Q_EMIT OnShowMenu();
    setScrollOffset(0);
    Slide(true);
}

void TBRVTileMenu::HideMenu()
{
    Q_EMIT OnHideMenu();
    Slide(false);
}

// A horizontal slide: the menu moves in from beyond its left edge and out again,
// and ends at its own place, shown or hidden.
void TBRVTileMenu::Slide(bool in)
{
    // Each frame is computed from this fixed place and not from the current position, so rounding
    // cannot add up. With a width of 400 and progress 0.25 while sliding in, the menu stands 300
    // pixels left of home.
    const QPoint home = pos();
    if (in) {
        // Moved out before show(), or the menu would first appear at its final place.
        move(home.x() - width(), home.y());
        show();
        raise();
    }
    // The callback captures locals by reference and the final placement follows directly, so this
    // relies on runTimed returning only after its last call of the callback.
    BRVLocalLoop::runTimed(FPushTime, [&](double progress) {
        const double shown = in ? progress : 1.0 - progress;
        move(home.x() - int(width() * (1.0 - shown)), home.y());
    });
    // Needed after sliding out as well: the next Slide takes pos() as home and would otherwise
    // start from the place beyond the edge.
    move(home);
    if (in) {
        // The focus goes to the menu itself and not to an entry, so the arrow keys work at once
        // and the first Down selects the topmost button entry.
        activateWindow();
        setFocus();
    } else {
        hide();
    }
}

void TBRVTileMenu::setCaption(const QString &value)
{
    FCaption = value;
    update();
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

void TBRVTileMenu::setMenuItems(const QStringList &lines)
{
    FMenuItems = lines;
    RebuildItems();
}

void TBRVTileMenu::setImages(const QList<QImage> &images)
{
    FImages = images;
    RebuildItems();
}

void TBRVTileMenu::setPushTime(int milliseconds)
{
    // A value outside 10 to 1000 falls back to 100 and not to the nearest limit: 5 and 2000 both
    // give 100.
    FPushTime = (milliseconds < 10 || milliseconds > 1000) ? 100 : milliseconds;
}

void TBRVTileMenu::setShowCloseButton(bool value)
{
    FShowCloseButton = value;
    FCloseButton->setVisible(value);
}

void TBRVTileMenu::setShowMenuLine(bool value)
{
    FShowMenuLine = value;
    update();
}

void TBRVTileMenu::setMenuStyle(TTileMenuStyle value)
{
    FMenuStyle = value;
    // setStyle emits OnChangeColors, so ColorsChanged has already recoloured the entries when the
    // close button gets its symbols.
    FMenuColors->setStyle(value);
    update();
    loadCloseSymbols();
}

void TBRVTileMenu::loadCloseSymbols()
{
    FCloseButton->setStyleSymbols(FMenuStyle);
}

// Recreates every entry, so pointers obtained earlier from Item() become invalid. The lines "A",
// "-", "B" get the tops 56, 96 and 116 and the ItemIndex values 0, -1 and 1; B therefore takes the
// second image, as separators use up neither a number nor an image.
void TBRVTileMenu::RebuildItems()
{
    for (TTileMenuItem *item : FMenuItem)
        delete item;
    FMenuItem.clear();
    FMenuItem.reserve(size_t(FMenuItems.size()));

    int top = FirstItemTop;
    int buttonNumber = 0;
    for (const QString &line : std::as_const(FMenuItems)) {
        auto *item = new TTileMenuItem(this);
        // Trimming comes first, so a hyphen with spaces around it still makes a separator.
        const QString text = line.trimmed();
        // Holds back the repaints of the setters below; EndUpdate asks for a single one.
        item->BeginUpdate();
        const bool separator = text == QLatin1String("-");
        item->setItemStyle(separator ? tisSeparator : tisButton);
        item->ItemIndex = separator ? -1 : buttonNumber++;
        item->setGeometry(0, top, width(), TTileMenuItem::heightFor(item->ItemStyle()));
        item->setCaption(text);
        item->BackColor = FMenuColors->MenuColor();
        item->SelectColor = FMenuColors->MenuSelectColor();
        item->FontColor = FMenuColors->MenuFontColor();
        item->LineColor = FMenuColors->MenuLineColor();
        const bool hasImage = !separator && item->ItemIndex < FImages.size();
        item->setSymbol(hasImage ? FImages.at(item->ItemIndex) : QImage());
        item->EndUpdate();
        connect(item, &TTileMenuItem::OnClick, this, &TBRVTileMenu::ItemClick);
        // The filter lets the menu see the wheel and focus events of its entries.
        item->installEventFilter(this);
        // Qt does not show a child by itself when it is added to a parent that is already visible.
        item->show();
        top += item->height();
        FMenuItem.push_back(item);
    }
    // The tops above ignore scrolling. This pass applies the offset, first cutting it down if the
    // new list is shorter.
    ArrangeItems();
}

void TBRVTileMenu::ArrangeItems()
{
    // A taller menu or fewer entries lower the limit. With 600 pixels of entries, growing from a
    // height of 500 to 600 drops it from 156 to 56, and an offset of 156 follows.
    FScrollOffset = std::clamp(FScrollOffset, 0, maxScroll());
    int top = FirstItemTop - FScrollOffset;
    for (TTileMenuItem *item : FMenuItem) {
        const int itemHeight = TTileMenuItem::heightFor(item->ItemStyle());
        item->setGeometry(0, top, width(), itemHeight);
        top += itemHeight;
    }
    FCloseButton->move(width() - 40, FCloseButton->y());
    updateEdges();
}

// Sums the heights by style and not the widgets' geometry, so the result does not depend on the
// entries having been laid out.
int TBRVTileMenu::contentHeight() const
{
    int total = 0;
    for (const TTileMenuItem *item : FMenuItem)
        total += TTileMenuItem::heightFor(item->ItemStyle());
    return total;
}

// At a height of 500 there are 444 pixels below the title: 12 button entries need 480 and give 36,
// while 11 need 440 and give 0, which means no overflow.
int TBRVTileMenu::maxScroll() const
{
    return std::max(0, contentHeight() - (height() - FirstItemTop));
}

// The title cover and the hints exist only while the entries overflow: entries
// that fit are drawn exactly as without them.
void TBRVTileMenu::updateEdges()
{
    if (!FTitleCover)
        return; // resized while being built
    const bool overflowing = overflows();
    FTitleCover->setGeometry(0, 0, width(), FirstItemTop);
    FTitleCover->setVisible(overflowing);
    FHintAbove->setGeometry(0, FirstItemTop, width(), EdgeHintHeight);
    FHintAbove->setVisible(overflowing && FScrollOffset > 0);
    FHintBelow->setGeometry(0, height() - EdgeHintHeight, width(), EdgeHintHeight);
    FHintBelow->setVisible(overflowing && FScrollOffset < maxScroll());
    if (!overflowing)
        return;
    // Newly created entries lie above their older siblings, so the strips have to be raised again
    // after each layout. The close button comes last because the title cover spans its area.
    for (QWidget *edge : {static_cast<QWidget *>(FTitleCover), static_cast<QWidget *>(FHintAbove),
                          static_cast<QWidget *>(FHintBelow), static_cast<QWidget *>(FCloseButton)})
        edge->raise();
}

// Accepts any value: callers may overshoot at either end, and the clamp brings the offset back
// into range.
void TBRVTileMenu::setScrollOffset(int pixels)
{
    const int clamped = std::clamp(pixels, 0, maxScroll());
    if (clamped == FScrollOffset)
        return;
    FScrollOffset = clamped;
    ArrangeItems();
}

// Works in distances from the top of the first entry, not in widget coordinates. With 12 button
// entries at a height of 500, the last one spans 440 to 480; from offset 0 its bottom lies past
// 424, so 56 is requested and clamped to 36. Going back to the first entry requests -20 and ends
// at 0.
void TBRVTileMenu::scrollToItem(int line)
{
    if (line < 0 || line >= itemCount() || !overflows())
        return;
    int itemTop = 0;
    for (int i = 0; i < line; ++i)
        itemTop += TTileMenuItem::heightFor(FMenuItem[size_t(i)]->ItemStyle());
    const int itemBottom = itemTop + TTileMenuItem::heightFor(FMenuItem[size_t(line)]->ItemStyle());
    const int visible = height() - FirstItemTop;
    if (itemTop < FScrollOffset + EdgeHintHeight)
        setScrollOffset(itemTop - EdgeHintHeight);
    else if (itemBottom > FScrollOffset + visible - EdgeHintHeight)
        setScrollOffset(itemBottom - visible + EdgeHintHeight);
}

void TBRVTileMenu::wheelEvent(QWheelEvent *event)
{
    if (!overflows()) {
        QWidget::wheelEvent(event);
        return;
    }
    const QPoint pixels = event->pixelDelta();
    // Pixel distances are used where the device delivers them. Otherwise 120 units make one notch
    // of 40 pixels; multiplying before dividing keeps partial notches, so 30 units give 10.
    const int delta = !pixels.isNull() ? pixels.y() : event->angleDelta().y() * WheelStep / 120;
    setScrollOffset(FScrollOffset - delta);
    event->accept();
}

// Whichever way the focus reaches an entry (arrows, Home/End, Tab, a screen
// reader), the entry scrolls into view; the wheel over an entry scrolls the menu.
bool TBRVTileMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the event. An entry would otherwise ignore it, Qt would pass it on
    // to the menu, and the menu would scroll twice.
    if (event->type() == QEvent::Wheel && overflows()) {
        wheelEvent(static_cast<QWheelEvent *>(event));
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        const auto found = std::find(FMenuItem.begin(), FMenuItem.end(), watched);
        if (found != FMenuItem.end())
            scrollToItem(int(found - FMenuItem.begin()));
    }
    return QWidget::eventFilter(watched, event);
}

void TBRVTileMenu::ItemClick(TTileMenuItem *aItem)
{
    if (aItem->ItemStyle() == tisSeparator)
        return;
    // Read before the slide, so that nothing after HideMenu depends on the entry still existing.
    const int index = aItem->ItemIndex;
    if (FCloseByClick)
        HideMenu();
    Q_EMIT OnItemClick(index);
}

// The strips read the colours while painting and need only a repaint, but the entries hold copies
// that must be written again. Those are plain fields, so it is EndUpdate that brings the repaint.
void TBRVTileMenu::ColorsChanged()
{
    update();
    FTitleCover->update();
    FHintAbove->update();
    FHintBelow->update();
    for (TTileMenuItem *item : FMenuItem) {
        item->BeginUpdate();
        item->BackColor = FMenuColors->MenuColor();
        item->SelectColor = FMenuColors->MenuSelectColor();
        item->FontColor = FMenuColors->MenuFontColor();
        item->LineColor = FMenuColors->MenuLineColor();
        item->EndUpdate();
    }
}

void TBRVTileMenu::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(FMenuColors->MenuColor()));
    // Gets the full rectangle and not the exposed part, because the title's layout is derived from
    // the width.
    paintTitle(painter, rect());
}

// The line under the title and the title; area is only the width to use.
void TBRVTileMenu::paintTitle(QPainter &painter, const QRect &area) const
{
    const int width = area.width();
    if (FShowMenuLine) {
        painter.setPen(toQColor(FMenuColors->MenuLineColor()));
        painter.drawLine(8, 48, width - 9, 48);
    }
    if (FCaption.isEmpty())
        return;
    QFont titleFont = font();
    titleFont.setPointSize(16);
    titleFont.setBold(false);
    titleFont.setItalic(false);
    painter.setFont(titleFont);
    painter.setPen(toQColor(FMenuColors->MenuFontColor()));
    // Both corners are inclusive: at a width of 400 the title ends at x 351, 8 pixels before the
    // close button, and shares its rows 8 to 39.
    const QRect titleRect(QPoint(8, 8), QPoint(width - 49, 39));
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FCaption);
}

void TBRVTileMenu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ArrangeItems();
}

bool TBRVTileMenu::followParentHeight() const
{
    return FFollower->Following();
}

void TBRVTileMenu::setFollowParentHeight(bool value)
{
    FFollower->setFollowing(value);
}

void TBRVTileMenu::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        focusNextEntry(1, false);
        return;
    case Qt::Key_Up:
        focusNextEntry(-1, false);
        return;
    case Qt::Key_Home:
        focusNextEntry(1, true);
        return;
    case Qt::Key_End:
        focusNextEntry(-1, true);
        return;
    case Qt::Key_Escape:
        // The window may have closed the menu on the same key already.
        if (isVisible()) {
            HideMenu();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void TBRVTileMenu::focusNextEntry(int step, bool fromEnd)
{
    const int count = int(FMenuItem.size());
    if (count == 0)
        return;
    // Starts just beyond the end that the step leads away from, so the first step lands on the
    // first or last line.
    int line = step > 0 ? -1 : count;
    for (int i = 0; i < count && !fromEnd; ++i)
        if (FMenuItem[size_t(i)]->hasFocus())
            line = i;
    // Wraps around at the ends, as menus do.
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the left side from going negative. With 3 lines, Down from -1 gives
        // 0, Down from 2 wraps to 0, and Up from 3 gives 2. The loop tries each line once, so a
        // menu of separators ends without moving the focus.
        line = (line + step + count) % count;
        TTileMenuItem *item = FMenuItem[size_t(line)];
        if (item->ItemStyle() == tisButton && item->isEnabled()) {
            // The resulting FocusIn event passes through eventFilter, which scrolls the entry into
            // view.
            item->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
