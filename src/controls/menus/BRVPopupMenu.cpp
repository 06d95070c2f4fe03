/*
 * Measures and paints the items of a context menu in place of the platform's style. The
 * constructor installs a BRVPopupMenuStyle, which calls back into measureItem, drawItem and
 * drawSeparator. Because a style option doesn't name its action, initStyleOption records it and
 * the style fetches it through styledAction(). Measuring and drawing share the same indents and
 * fonts, so a change to one has to be matched in the other. Colours start from HouseLook and are
 * overwritten through FLink once a designer is set.
 */
#include "controls/menus/BRVPopupMenu.h"

#include "controls/HouseLook.h"
#include "controls/menus/BRVPopupMenuStyle.h"

#include <QActionGroup>
#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionMenuItem>

#include <algorithm>

using BRVGraphics::toQColor;

namespace {

// The x of the line between icon column and captions. BRVPopupMenuStyle paints the same column
// behind the margins with a literal 26, so both must change together.
constexpr int GutterRight = 26;
constexpr int TextIndent = 37;
constexpr int TextRightMargin = 4;

QString shortcutText(const QAction *action)
{
    return action ? action->shortcut().toString(QKeySequence::NativeText) : QString();
}

QFont styled(QFont font, bool bold)
{
    font.setBold(bold);
    return font;
}

} // namespace

TBRVPopupMenu::TBRVPopupMenu(QWidget *parent)
    : QMenu(parent)
    , FFont(QApplication::font("QMenu"))
    , FColors(HouseLook::menuColors())
    , FLink([this](const TMenuColors &aColors) { CopyColors(aColors); })
{
    // QWidget::setStyle doesn't take ownership; the parent set here is what deletes the style
    // along with the menu.
    auto *style = new BRVPopupMenuStyle;
    style->setParent(this);
    setStyle(style);
    QMenu::setFont(FFont);
}

// Takes over the colours this menu paints with. The remaining fields, such as the ItemDown and
// ToolBar ones, keep the values from HouseLook.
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
    // With FSystemFont on the argument is ignored and the application's QMenu font is fetched
    // afresh.
    FFont = FSystemFont ? QApplication::font("QMenu") : aFont;
    QMenu::setFont(FFont);
}

void TBRVPopupMenu::setSystemFont(bool value)
{
    FSystemFont = value;
    // Switching on reloads the system font at once, whatever is passed here. Switching off keeps
    // the current font until setFont is called.
    if (value)
        setFont(FFont);
}

bool TBRVPopupMenu::hasHint(const QAction *action) const
{
    return FShowItemHint && action && !action->statusTip().trimmed().isEmpty();
}

// Captions are measured bold whether or not they are drawn bold, and the item
// is as wide as the place its texts are drawn in needs, so that a menu never
// clips a caption or a hint.
QSize TBRVPopupMenu::measureItem(const QAction *action) const
{
    // Without an action there is no text to measure, so a small fixed size is returned.
    if (!action)
        return {34, 8};
    const QFontMetrics bold(styled(FFont, true));
    // TextShowMnemonic keeps the ampersand that marks the access key out of the width, as
    // drawTexts uses the same flag.
    const QRect caption = bold.boundingRect(QRect(), Qt::TextShowMnemonic, action->text());
    int captionWidth = caption.width();
    const int captionHeight = std::max(caption.height(), bold.lineSpacing());
    const QString shortcut = shortcutText(action);
    // Caption and shortcut share one line, so their widths add up, with 8 pixels to keep them
    // apart.
    if (!shortcut.isEmpty())
        captionWidth += bold.boundingRect(QRect(), 0, shortcut).width() + 8;
    int hintWidth = 0;
    int hintHeight = 0;
    if (hasHint(action)) {
        const QFontMetrics regular(styled(FFont, false));
        const QRect hint = regular.boundingRect(QRect(), 0, action->statusTip());
        hintWidth = hint.width();
        hintHeight = std::max(hint.height(), regular.lineSpacing());
    }
    // The wider line sets the width, the heights add up. A caption of 100 by 15 with a hint of 140
    // by 14 gives 140 + 37 + 4 = 181 wide and 15 + 14 + 8 = 37 high.
    return {std::max(captionWidth, hintWidth) + TextIndent + TextRightMargin, captionHeight + hintHeight + 8};
}

// QMenu fills a style option for an item right before it hands the option to
// the style, when measuring as well as when drawing: the action remembered
// here is the one the style is asked about, however many items share a caption.
void TBRVPopupMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    // The QPointer is mutable because this override is const, and it turns null if the action is
    // deleted before the style asks for it.
    FStyledAction = const_cast<QAction *>(action);
}

QAction *TBRVPopupMenu::styledAction() const
{
    return FStyledAction;
}

void TBRVPopupMenu::drawItem(QPainter &painter, const QStyleOptionMenuItem &option, const QAction *action) const
{
    const QRect r = option.rect;
    painter.save();
    // A QRect built from two points includes both corners, hence the - 1: the gutter ends at x 25
    // and the item background starts at 26. GutterRight is an x within the menu widget, not an
    // offset from r.
    painter.fillRect(QRect(QPoint(r.left(), r.top()), QPoint(GutterRight - 1, r.bottom())),
                     toQColor(FColors.GutterColor));
    painter.fillRect(QRect(QPoint(GutterRight, r.top()), r.bottomRight()), toQColor(FColors.ItemBackColor));
    painter.setPen(toQColor(FColors.LineColor));
    painter.drawLine(GutterRight, r.top(), GutterRight, r.bottom());
    // Painted after the backgrounds and the column line, so that it covers them, and before texts
    // and icon, so that they stay visible.
    if (option.state & QStyle::State_Selected)
        drawHighlight(painter, r);
    const bool enabled = option.state & QStyle::State_Enabled;
    drawTexts(painter, r, action, enabled);

    const bool radio = option.checkType == QStyleOptionMenuItem::Exclusive;
    // Icon and check mark share the same place, so a checked item shows only its mark. An item of
    // an exclusive group shows no icon even while unchecked.
    if (!option.icon.isNull() && !radio && !option.checked) {
        const QPixmap icon = option.icon.pixmap(16, 16, enabled ? QIcon::Normal : QIcon::Disabled);
        painter.drawPixmap(r.left() + 4, r.top() + 2, icon);
    }
    if (option.checked)
        drawCheck(painter, QRect(r.left() + 4, r.top() + 2, 16, 16), enabled);
    painter.restore();
}

void TBRVPopupMenu::drawHighlight(QPainter &painter, const QRect &rect) const
{
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(rect), 1.5, 1.5);
    painter.save();
    painter.setClipPath(rounded);
    // Splits the row between the two gradients. With top 10 and height 37, middle is 28: the upper
    // part covers 10 to 27, the lower 28 to 46.
    const int middle = rect.top() + rect.height() / 2;
    BRVGraphics::fillVertical(painter, QRect(rect.left(), rect.top(), rect.width(), middle - rect.top()),
                              toQColor(FColors.ItemHoverColor1), toQColor(FColors.ItemHoverColor2));
    BRVGraphics::fillVertical(painter, QRect(QPoint(rect.left(), middle), rect.bottomRight()),
                              toQColor(FColors.ItemHoverColor3), toQColor(FColors.ItemHoverColor4));
    // Drops the rounded clip before the frame is drawn, so that its outline isn't cut.
    painter.restore();
    painter.setPen(toQColor(FColors.ItemHoverFrame));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect.left() + 0.5, rect.top() + 0.5, rect.width() - 1, rect.height() - 2), 1.5, 1.5);
}

void TBRVPopupMenu::drawTexts(QPainter &painter, const QRect &rect, const QAction *action, bool enabled) const
{
    if (!action)
        return;
    const bool hint = hasHint(action);
    const int middle = rect.top() + rect.height() / 2;
    // Bold serves to set a caption off from its hint; a caption without a hint is drawn regular
    // even with FBoldCaption on.
    painter.setFont(styled(FFont, FBoldCaption && hint));
    painter.setPen(toQColor(enabled ? FColors.ItemFontColor : FColors.ItemFontDisabled));
    // With a hint the caption gets the upper half only. In a row 37 high starting at 0, the
    // caption has 2 to 17 and the hint 18 to 36.
    const QRect textRect(QPoint(rect.left() + TextIndent, rect.top() + 2),
                         QPoint(rect.right() - TextRightMargin, hint ? middle - 1 : rect.bottom()));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, action->text());
    const QString shortcut = shortcutText(action);
    if (!shortcut.isEmpty())
        painter.drawText(textRect, Qt::AlignRight | Qt::AlignTop, shortcut);
    if (!hint)
        return;
    painter.setFont(styled(FFont, false));
    painter.setPen(toQColor(enabled ? FColors.ItemHintColor : FColors.ItemFontDisabled));
    const QRect hintRect(QPoint(rect.left() + TextIndent, middle),
                         QPoint(rect.right() - TextRightMargin, rect.bottom()));
    painter.drawText(hintRect, Qt::AlignLeft | Qt::AlignTop, action->statusTip());
}

QColor TBRVPopupMenu::checkLighter(ColorValue color)
{
    return BRVGraphics::shiftLuminance(toQColor(color), 20);
}

QColor TBRVPopupMenu::checkDarker(ColorValue color)
{
    return BRVGraphics::shiftLuminance(toQColor(color), -20);
}

void TBRVPopupMenu::drawCheck(QPainter &painter, const QRect &box, bool enabled) const
{
    // A symbol of its own replaces frame, gradient and tick altogether and is scaled to the box.
    if (!FCheckedSymbol.isNull()) {
        const QImage symbol = enabled ? FCheckedSymbol : BRVGraphics::greyed(FCheckedSymbol);
        painter.drawPixmap(box, BRVGraphics::keyedPixmap(symbol));
        return;
    }
    BRVGraphics::fillVertical(painter, box, checkLighter(FColors.CheckedColor), checkDarker(FColors.CheckedColor));
    painter.setPen(toQColor(FColors.CheckedFrame));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 1, 1);
    painter.setPen(toQColor(FColors.CheckedArrow));
    const int x = box.left();
    const int y = box.top();
    // Both strokes end in the same point and lie one pixel apart at the start and the bend, which
    // makes the tick thicker than the one-pixel pen. The offsets assume the 16 by 16 box from
    // drawItem.
    const QPoint upper[] = {{x + 5, y + 9}, {x + 7, y + 11}, {x + 11, y + 4}};
    const QPoint lower[] = {{x + 5, y + 8}, {x + 7, y + 12}, {x + 11, y + 4}};
    painter.drawPolyline(upper, 3);
    painter.drawPolyline(lower, 3);
}

void TBRVPopupMenu::drawSeparator(QPainter &painter, const QRect &rect) const
{
    painter.fillRect(rect, toQColor(FColors.ItemBackColor));
    // Goes over the background just filled, so the icon column continues through the separator.
    painter.fillRect(QRect(QPoint(rect.left(), rect.top()), QPoint(GutterRight - 1, rect.bottom())),
                     toQColor(FColors.GutterColor));
    painter.setPen(toQColor(FColors.LineColor));
    // In a separator 4 high starting at 0, bottom is 3 and the line lies at y 1. It starts clear
    // of the icon column.
    painter.drawLine(rect.left() + 36, rect.bottom() - 2, rect.right(), rect.bottom() - 2);
    painter.drawLine(GutterRight, rect.top(), GutterRight, rect.bottom());
}
