/*
 * Measures and paints the items of a popup menu whose style asks the menu itself for sizes and
 * drawing. measureItem and drawTexts rely on the same indents, fonts and hint test, so a change to
 * one needs the matching change in the other. Colours begin as a built-in set and are overwritten
 * through the designer link, both on linking and on later scheme changes.
 */
#include "controls/BRVPopupMenu.h"

#include "controls/BRVPopupMenuStyle.h"

#include <QActionGroup>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionMenuItem>

#include <algorithm>

using BRVGraphics::toQColor;

namespace {

// First x to the right of the icon column: the gutter fills x 0 to 25 and the dividing line stands
// at 26. It is used as a painter coordinate, not as an offset from the item's left edge.
constexpr int GutterRight = 26;
// Offset of caption and hint from the item's left edge; measureItem adds it to the text width, so
// both places must use the same value.
constexpr int TextIndent = 37;
constexpr int TextRightMargin = 4;

// Colours for a menu without a designer. The fields set here are the same ones CopyColors
// replaces; the rest stay 0 because this menu does not draw with them.
TMenuColors InitialColors()
{
    TMenuColors colours;
    colours.GutterColor = 0xEFEFEF;
    colours.LineColor = 0xC6C7C6;
    colours.ItemBackColor = 0xFFFBFF;
    colours.ItemFontColor = 0x6E1500;
    colours.ItemHintColor = 0x4F4D4C;
    colours.ItemFontDisabled = 0x8D8D8D;
    colours.ItemHoverColor1 = 0xE8FDFF;
    colours.ItemHoverColor2 = 0x95E3FF;
    colours.ItemHoverColor3 = 0x4CD8FF;
    colours.ItemHoverColor4 = 0x9DE6FF;
    colours.ItemHoverFrame = 0x89BBCE;
    colours.CheckedFrame = 0x3695F2;
    colours.CheckedColor = 0x99E9FD;
    colours.CheckedArrow = 0x7A3330;
    return colours;
}

QString shortcutText(const QAction *aAction)
{
    return aAction ? aAction->shortcut().toString(QKeySequence::NativeText) : QString();
}

QFont styled(QFont aFont, bool aBold)
{
    aFont.setBold(aBold);
    return aFont;
}

} // namespace

TBRVPopupMenu::TBRVPopupMenu(QWidget *parent)
    : QMenu(parent)
    , FFont(QApplication::font("QMenu"))
    , FColors(InitialColors())
    , FLink([this](const TMenuColors &aColors) { CopyColors(aColors); })
{
    auto *style = new BRVPopupMenuStyle;
    // QWidget::setStyle does not take ownership, so the menu becomes the style's parent and
    // deletes it with itself.
    style->setParent(this);
    setStyle(style);
    QMenu::setFont(FFont);
}

// Takes over only the fields the menu draws with. The menu holds its own copy, so the last colours
// remain after the designer is unlinked. No repaint is requested: drawing reads FColors afresh and
// shows the new values at the next painting.
void TBRVPopupMenu::CopyColors(const TMenuColors &aColors)
{
    FColors.GutterColor = aColors.GutterColor;
    FColors.LineColor = aColors.LineColor;
    FColors.ItemBackColor = aColors.ItemBackColor;
    FColors.ItemFontColor = aColors.ItemFontColor;
    FColors.ItemHintColor = aColors.ItemHintColor;
    FColors.ItemFontDisabled = aColors.ItemFontDisabled;
    FColors.ItemHoverColor1 = aColors.ItemHoverColor1;
    FColors.ItemHoverColor2 = aColors.ItemHoverColor2;
    FColors.ItemHoverColor3 = aColors.ItemHoverColor3;
    FColors.ItemHoverColor4 = aColors.ItemHoverColor4;
    FColors.ItemHoverFrame = aColors.ItemHoverFrame;
    FColors.CheckedFrame = aColors.CheckedFrame;
    FColors.CheckedColor = aColors.CheckedColor;
    FColors.CheckedArrow = aColors.CheckedArrow;
}

void TBRVPopupMenu::setFont(const QFont &aFont)
{
    FFont = FSystemFont ? QApplication::font("QMenu") : aFont;
    QMenu::setFont(FFont);
}

void TBRVPopupMenu::setSystemFont(bool aValue)
{
    // Set before setFont runs, which then sees the flag and fetches the system font whatever it is
    // passed. Switching off changes no font; the current one stays until setFont is called.
    FSystemFont = aValue;
    if (aValue)
        setFont(FFont);
}

// Asked by both measureItem and drawTexts, so a row gets height for a second line exactly when one
// is drawn.
bool TBRVPopupMenu::hasHint(const QAction *aAction) const
{
    return FShowItemHint && aAction && !aAction->statusTip().trimmed().isEmpty();
}

// Captions are measured bold whether or not they are drawn bold, and the item
// is as wide as the place its texts are drawn in needs, so that a menu never
// clips a caption or a hint.
QSize TBRVPopupMenu::measureItem(const QAction *aAction) const
{
    if (!aAction)
        return {34, 8};
    const QFontMetrics bold(styled(FFont, true));
    const QRect caption = bold.boundingRect(QRect(), Qt::TextShowMnemonic, aAction->text());
    int captionWidth = caption.width();
    // An empty caption still gets one full text line of height.
    const int captionHeight = std::max(caption.height(), bold.lineSpacing());
    const QString shortcut = shortcutText(aAction);
    // The 8 extra pixels keep the right-aligned shortcut apart from the caption, as both are drawn
    // in one rectangle.
    if (!shortcut.isEmpty())
        captionWidth += bold.boundingRect(QRect(), 0, shortcut).width() + 8;
    int hintWidth = 0;
    int hintHeight = 0;
    if (hasHint(aAction)) {
        const QFontMetrics regular(styled(FFont, false));
        const QRect hint = regular.boundingRect(QRect(), 0, aAction->statusTip());
        hintWidth = hint.width();
        hintHeight = std::max(hint.height(), regular.lineSpacing());
    }
    // Example: a caption of 90 and a shortcut of 40 need 138, more than a hint of 120, so the
    // width is 138 + 37 + 4 = 179. Text lines of 16 each give a height of 16 + 16 + 8 = 40.
    return {std::max(captionWidth, hintWidth) + TextIndent + TextRightMargin, captionHeight + hintHeight + 8};
}

// QMenu fills a style option for an item right before it hands the option to
// the style, when measuring as well as when drawing: the action remembered
// here is the one the style is asked about, however many items share a caption.
void TBRVPopupMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    // The member is mutable so that this const override can store it, and a QPointer so that it
    // reads as null once the action is deleted.
    FStyledAction = const_cast<QAction *>(action);
}

QAction *TBRVPopupMenu::styledAction() const
{
    return FStyledAction;
}

// Paints from back to front: gutter and background, dividing line, highlight, texts, then icon or
// check mark. A later step covers an earlier one, so the order matters; the saved painter state is
// restored for the caller.
void TBRVPopupMenu::drawItem(QPainter &aPainter, const QStyleOptionMenuItem &aOption, const QAction *aAction) const
{
    const QRect r = aOption.rect;
    aPainter.save();
    aPainter.fillRect(QRect(QPoint(r.left(), r.top()), QPoint(GutterRight - 1, r.bottom())),
                      toQColor(FColors.GutterColor));
    aPainter.fillRect(QRect(QPoint(GutterRight, r.top()), r.bottomRight()), toQColor(FColors.ItemBackColor));
    aPainter.setPen(toQColor(FColors.LineColor));
    aPainter.drawLine(GutterRight, r.top(), GutterRight, r.bottom());
    if (aOption.state & QStyle::State_Selected)
        drawHighlight(aPainter, r);
    const bool enabled = aOption.state & QStyle::State_Enabled;
    drawTexts(aPainter, r, aAction, enabled);

    const bool radio = aOption.checkType == QStyleOptionMenuItem::Exclusive;
    // The check mark uses the icon's 16 by 16 place, so a checked item loses its icon. An
    // unchecked radio item shows neither.
    if (!aOption.icon.isNull() && !radio && !aOption.checked) {
        const QPixmap icon = aOption.icon.pixmap(16, 16, enabled ? QIcon::Normal : QIcon::Disabled);
        aPainter.drawPixmap(r.left() + 4, r.top() + 2, icon);
    }
    if (aOption.checked)
        drawCheck(aPainter, QRect(r.left() + 4, r.top() + 2, 16, 16), enabled);
    aPainter.restore();
}

void TBRVPopupMenu::drawHighlight(QPainter &aPainter, const QRect &aRect) const
{
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(aRect), 1.5, 1.5);
    aPainter.save();
    // Clipping gives the two plain gradient rectangles their rounded corners; it is dropped again
    // before the frame is drawn.
    aPainter.setClipPath(rounded);
    // A 24-pixel row at top 0 splits at 12: the first gradient covers rows 0 to 11, the second 12
    // to 23.
    const int middle = aRect.top() + aRect.height() / 2;
    BRVGraphics::fillVertical(aPainter, QRect(aRect.left(), aRect.top(), aRect.width(), middle - aRect.top()),
                              toQColor(FColors.ItemHoverColor1), toQColor(FColors.ItemHoverColor2));
    BRVGraphics::fillVertical(aPainter, QRect(QPoint(aRect.left(), middle), aRect.bottomRight()),
                              toQColor(FColors.ItemHoverColor3), toQColor(FColors.ItemHoverColor4));
    aPainter.restore();
    aPainter.setPen(toQColor(FColors.ItemHoverFrame));
    aPainter.setBrush(Qt::NoBrush);
    // The half-pixel offset centres the one-pixel frame on pixel rows: in a 24-pixel row it runs
    // from y 0.5 to 22.5.
    aPainter.drawRoundedRect(QRectF(aRect.left() + 0.5, aRect.top() + 0.5, aRect.width() - 1, aRect.height() - 2), 1.5,
                             1.5);
}

void TBRVPopupMenu::drawTexts(QPainter &aPainter, const QRect &aRect, const QAction *aAction, bool aEnabled) const
{
    if (!aAction)
        return;
    const bool hint = hasHint(aAction);
    // A 40-pixel row at top 0 gives the caption rows 2 to 19 and the hint rows 20 to 39. Without a
    // hint the caption may use the row down to its bottom.
    const int middle = aRect.top() + aRect.height() / 2;
    // Bold serves to set the caption off from its hint, so an item without a hint is drawn in
    // regular weight even with FBoldCaption on.
    aPainter.setFont(styled(FFont, FBoldCaption && hint));
    aPainter.setPen(toQColor(aEnabled ? FColors.ItemFontColor : FColors.ItemFontDisabled));
    const QRect textRect(QPoint(aRect.left() + TextIndent, aRect.top() + 2),
                         QPoint(aRect.right() - TextRightMargin, hint ? middle - 1 : aRect.bottom()));
    aPainter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, aAction->text());
    const QString shortcut = shortcutText(aAction);
    if (!shortcut.isEmpty())
        aPainter.drawText(textRect, Qt::AlignRight | Qt::AlignTop, shortcut);
    if (!hint)
        return;
    aPainter.setFont(styled(FFont, false));
    aPainter.setPen(toQColor(aEnabled ? FColors.ItemHintColor : FColors.ItemFontDisabled));
    const QRect hintRect(QPoint(aRect.left() + TextIndent, middle),
                         QPoint(aRect.right() - TextRightMargin, aRect.bottom()));
    aPainter.drawText(hintRect, Qt::AlignLeft | Qt::AlignTop, aAction->statusTip());
}

QColor TBRVPopupMenu::checkLighter(ColorValue aColor)
{
    return BRVGraphics::shiftLuminance(toQColor(aColor), 20);
}

QColor TBRVPopupMenu::checkDarker(ColorValue aColor)
{
    return BRVGraphics::shiftLuminance(toQColor(aColor), -20);
}

void TBRVPopupMenu::drawCheck(QPainter &aPainter, const QRect &aBox, bool aEnabled) const
{
    // A symbol that was set replaces the whole built-in mark, frame included, and is scaled to the
    // box.
    if (!FCheckedSymbol.isNull()) {
        const QImage symbol = aEnabled ? FCheckedSymbol : BRVGraphics::greyed(FCheckedSymbol);
        aPainter.drawPixmap(aBox, BRVGraphics::keyedPixmap(symbol));
        return;
    }
    BRVGraphics::fillVertical(aPainter, aBox, checkLighter(FColors.CheckedColor), checkDarker(FColors.CheckedColor));
    aPainter.setPen(toQColor(FColors.CheckedFrame));
    aPainter.setBrush(Qt::NoBrush);
    aPainter.drawRoundedRect(QRectF(aBox).adjusted(0.5, 0.5, -0.5, -0.5), 1, 1);
    aPainter.setPen(toQColor(FColors.CheckedArrow));
    const int x = aBox.left();
    const int y = aBox.top();
    // Two ticks that meet at the right end and differ by one pixel elsewhere make a thicker
    // stroke. For a box at (4, 2) the first runs through (9, 11), (11, 13) and (15, 6).
    const QPoint upper[] = {{x + 5, y + 9}, {x + 7, y + 11}, {x + 11, y + 4}};
    const QPoint lower[] = {{x + 5, y + 8}, {x + 7, y + 12}, {x + 11, y + 4}};
    aPainter.drawPolyline(upper, 3);
    aPainter.drawPolyline(lower, 3);
}

void TBRVPopupMenu::drawSeparator(QPainter &aPainter, const QRect &aRect) const
{
    aPainter.fillRect(aRect, toQColor(FColors.ItemBackColor));
    aPainter.fillRect(QRect(QPoint(aRect.left(), aRect.top()), QPoint(GutterRight - 1, aRect.bottom())),
                      toQColor(FColors.GutterColor));
    aPainter.setPen(toQColor(FColors.LineColor));
    // In a separator of 4 rows at top 0, bottom is 3 and the line falls on row 1. It begins one
    // pixel before the text indent, leaving the gutter free.
    aPainter.drawLine(aRect.left() + 36, aRect.bottom() - 2, aRect.right(), aRect.bottom() - 2);
    aPainter.drawLine(GutterRight, aRect.top(), GutterRight, aRect.bottom());
}
