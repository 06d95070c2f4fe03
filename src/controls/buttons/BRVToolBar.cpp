/*
 * Lays out a row of flat tool buttons and paints them, so that the buttons share the bar's font,
 * images and colours. AddButton and AddSeparator append to FButtons, and arrangeButtons walks that
 * list from left to right to place what is not hidden. Changes to font, captions, images or sizes
 * go through arrangeButtons, while new colours arrive in CopyColors and only need repainting. For
 * each button, drawButton paints the ground and the bar's lines, then the face, then image and
 * caption.
 */
#include "controls/buttons/BRVToolBar.h"

#include "controls/HouseLook.h"
#include "controls/buttons/BRVToolButton.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>

using BRVGraphics::toQColor;

namespace {

// Fits the two lines of drawSeparator at x 3 and 4, with 3 free pixels to their left and 2 to
// their right.
constexpr int SeparatorWidth = 7;
constexpr int MaxCaptionPixels = 13;
// Room the native bar leaves around the wider of image and caption.
constexpr int ButtonPadding = 7;

} // namespace

TBRVToolBar::TBRVToolBar(QWidget *parent)
    : QWidget(parent)
    , FFont(QApplication::font("QMenu"))
    , FColors(HouseLook::menuColors())
    , FLink([this](const TMenuColors &aColors) { CopyColors(aColors); })
{
    // paintEvent fills the whole exposed area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(FButtonHeight);
}

void TBRVToolBar::CopyColors(const TMenuColors &aColors)
{
    // Fields not listed here keep the value they got in the constructor. A colour newly used for
    // drawing has to be added, or it will not follow a change of look.
    FColors.LineColor = aColors.LineColor;
    FColors.ItemFontColor = aColors.ItemFontColor;
    FColors.ItemFontDisabled = aColors.ItemFontDisabled;
    FColors.ItemHoverColor1 = aColors.ItemHoverColor1;
    FColors.ItemHoverColor2 = aColors.ItemHoverColor2;
    FColors.ItemHoverColor3 = aColors.ItemHoverColor3;
    FColors.ItemHoverColor4 = aColors.ItemHoverColor4;
    FColors.ItemHoverFrame = aColors.ItemHoverFrame;
    FColors.ItemDownColor1 = aColors.ItemDownColor1;
    FColors.ItemDownColor2 = aColors.ItemDownColor2;
    FColors.ItemDownColor3 = aColors.ItemDownColor3;
    FColors.ItemDownColor4 = aColors.ItemDownColor4;
    FColors.ItemDownFrame = aColors.ItemDownFrame;
    FColors.ToolBarBackColor = aColors.ToolBarBackColor;
    FColors.ToolBarFrame = aColors.ToolBarFrame;
    update();
    // The buttons are widgets of their own and show these colours too, so each needs its own
    // repaint. std::as_const keeps the loop from detaching the list.
    for (BRVToolButton *button : std::as_const(FButtons))
        button->update();
}

BRVToolButton *TBRVToolBar::AddButton(const QString &caption, int imageIndex, const QString &hint)
{
    auto *button = new BRVToolButton(this, false);
    button->setText(caption);
    button->setToolTip(hint);
    FButtons.append(button);
    // Placed before it shows, so that it is not first measured for a size the
    // row then overrides.
    button->setGeometry(0, 0, 0, FButtonHeight);
    button->show();
    button->setImageIndex(imageIndex);
    return button;
}

BRVToolButton *TBRVToolBar::AddSeparator()
{
    auto *button = new BRVToolButton(this, true);
    FButtons.append(button);
    // The zero width is provisional: arrangeButtons gives the separator its 7 pixels and its place
    // behind the earlier buttons.
    button->setGeometry(0, 0, 0, FButtonHeight);
    button->show();
    arrangeButtons();
    return button;
}

void TBRVToolBar::setFont(const QFont &font)
{
    FFont = font;
    // The cached widths belong to the old font and carry no mark of it, so they must go before
    // arrangeButtons measures again.
    FCaptionWidths.clear();
    arrangeButtons();
    for (BRVToolButton *button : std::as_const(FButtons))
        button->update();
}

QFont TBRVToolBar::captionFont(const QFont &font)
{
    QFont caption = font;
    // A font set in points reports a pixel size of -1, so the two units are capped apart: 16
    // pixels become 13, 12 points become 10, and 9 points stay as they are.
    if (caption.pixelSize() > MaxCaptionPixels)
        caption.setPixelSize(MaxCaptionPixels);
    else if (caption.pixelSize() <= 0 && caption.pointSizeF() > 10)
        caption.setPointSizeF(10);
    caption.setBold(false);
    caption.setItalic(false);
    caption.setUnderline(false);
    caption.setStrikeOut(false);
    return caption;
}

void TBRVToolBar::setShowTopLine(bool value)
{
    if (FShowTopLine == value)
        return;
    FShowTopLine = value;
    update();
}

void TBRVToolBar::setShowBottomLine(bool value)
{
    if (FShowBottomLine == value)
        return;
    FShowBottomLine = value;
    update();
}

void TBRVToolBar::setShowCaptions(bool value)
{
    FShowCaptions = value;
    arrangeButtons();
}

void TBRVToolBar::setButtonHeight(int value)
{
    FButtonHeight = value;
    // The bar is as tall as its buttons; FButtonHeight is set first because arrangeButtons and
    // sizeHint read it.
    setFixedHeight(value);
    arrangeButtons();
}

void TBRVToolBar::setButtonWidth(int value)
{
    // Used only for buttons without AutoSize; separators and self-sizing buttons keep their own
    // widths.
    FButtonWidth = value;
    arrangeButtons();
}

void TBRVToolBar::setImages(const QList<QImage> &images)
{
    FImages = images;
    // Buttons hold an index and not a picture, so a new list can change the width of each
    // self-sizing button.
    arrangeButtons();
}

int TBRVToolBar::autoWidth(const BRVToolButton &button) const
{
    const QImage image = buttonImage(button);
    int contentWidth = image.isNull() ? 0 : BRVGraphics::logicalSize(image).width();
    // Image and caption stand one above the other, so the wider one counts. A 24 pixel image over
    // a 40 pixel caption gives 47 with the padding, or 31 when captions are off.
    if (FShowCaptions)
        contentWidth = std::max(contentWidth, captionWidth(button.text()));
    return contentWidth + ButtonPadding;
}

// The row is laid out again whenever a button is added, shown or hidden, and
// laying out a caption costs as much as drawing it: each caption is measured
// once per font.
int TBRVToolBar::captionWidth(const QString &caption) const
{
    // The key is the caption alone, which is why setFont has to empty the cache.
    const auto known = FCaptionWidths.constFind(caption);
    if (known != FCaptionWidths.cend())
        return *known;
    const QFontMetrics metrics(captionFont(FFont));
    // Measured with the font and mnemonic flag that drawButtonContent draws with, so that an "&"
    // marking a shortcut letter adds no width.
    const int width = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, caption).width();
    FCaptionWidths.insert(caption, width);
    return width;
}

// All buttons sit in one row at y = 0, as tall as the bar.
void TBRVToolBar::arrangeButtons()
{
    int x = 0;
    for (BRVToolButton *button : std::as_const(FButtons)) {
        // A hidden button leaves no gap. isHidden() is the right test here because isVisible()
        // would also be false for each button while the bar itself is not shown yet.
        if (button->isHidden())
            continue;
        // For example, a self-sizing button of 47, a separator and another button of 47 land at x
        // 0, 47 and 54, and the row ends at 101.
        const int w = button->IsSeparator() ? SeparatorWidth : (button->AutoSize() ? autoWidth(*button) : FButtonWidth);
        button->setGeometry(x, 0, w, FButtonHeight);
        x += w;
    }
    // Tells a surrounding layout that sizeHint, which is read from the button positions just set,
    // may have changed.
    updateGeometry();
    update();
}

QSize TBRVToolBar::sizeHint() const
{
    int w = 0;
    // right() is the last column inside the button, hence the + 1: a button at x 54 with width 47
    // has right() 100 and needs a bar of 101.
    for (const BRVToolButton *button : FButtons)
        w = std::max(w, button->geometry().right() + 1);
    return {w, FButtonHeight};
}

void TBRVToolBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(FColors.ToolBarBackColor));
    painter.setPen(toQColor(FColors.ToolBarFrame));
    if (FShowTopLine)
        painter.drawLine(0, 0, width() - 2, 0);
    if (FShowBottomLine)
        painter.drawLine(0, height() - 1, width() - 2, height() - 1);
}

QImage TBRVToolBar::buttonImage(const BRVToolButton &button) const
{
    const int index = button.imageIndex();
    // An index outside the list, such as -1, gives a null image; autoWidth counts it as zero width
    // and drawButtonContent skips it.
    return (index >= 0 && index < FImages.size()) ? FImages.at(index) : QImage();
}

void TBRVToolBar::drawSeparator(QPainter &painter, const BRVToolButton &button) const
{
    painter.fillRect(button.rect(), toQColor(FColors.ToolBarBackColor));
    // drawLine includes its end point, so a height of 28 fills rows 3 to 24 and leaves 3 rows free
    // above and below. The white line beside the darker or coloured one makes the pair look
    // engraved.
    const int bottom = button.height() - 3;
    painter.setPen(toQColor(FColors.ToolBarFrame));
    painter.drawLine(3, 3, 3, bottom - 1);
    painter.setPen(Qt::white);
    painter.drawLine(4, 3, 4, bottom - 1);
}

void TBRVToolBar::drawButton(QPainter &painter, const BRVToolButton &button) const
{
    if (button.IsSeparator()) {
        drawSeparator(painter, button);
        return;
    }
    // Rows 0 and height - 1 belong to the bar: its lines show through there.
    painter.fillRect(button.rect(), toQColor(FColors.ToolBarBackColor));
    painter.setPen(toQColor(FColors.ToolBarFrame));
    if (FShowTopLine)
        painter.drawLine(0, 0, button.width() - 1, 0);
    if (FShowBottomLine)
        painter.drawLine(0, button.height() - 1, button.width() - 1, button.height() - 1);
    painter.save();
    // Face and content use coordinates that start below the top line: a button 28 tall gets a
    // picture 26 tall, in rows 1 to 26. restore() also undoes the pen, brush and font set on the
    // way.
    painter.translate(0, 1);
    const QSize picture(button.width(), button.height() - 2);
    drawButtonFace(painter, button, picture);
    drawButtonContent(painter, button, picture);
    painter.restore();
}

void TBRVToolBar::drawButtonFace(QPainter &painter, const BRVToolButton &button, const QSize &picture) const
{
    // A checked button stays down, like the tracker's Start and Pause.
    const bool pressed = button.isDown() || button.isChecked();
    // The keyboard focus shows as the hover look: a flat button has no other.
    const bool hot = (button.Hot() || button.hasFocus()) && button.isEnabled() && !pressed;
    const TMenuColors &k = FColors;
    const ColorValue rest = k.ToolBarBackColor;
    // Order of the five: top and bottom of the upper half, top and bottom of the lower half, then
    // the frame. At rest all are the bar's ground colour, so the face cannot be seen.
    const std::array<ColorValue, 5> c = hot
        ? std::array<ColorValue, 5> {k.ItemHoverColor1, k.ItemHoverColor2, k.ItemHoverColor3, k.ItemHoverColor4,
                                     k.ItemHoverFrame}
        : pressed ? std::array<ColorValue, 5> {k.ItemDownColor1, k.ItemDownColor2, k.ItemDownColor3, k.ItemDownColor4,
                                               k.ItemDownFrame}
                  : std::array<ColorValue, 5> {rest, rest, rest, rest, rest};
    const int w = picture.width();
    const int h = picture.height();
    // The lower half takes the odd row: a height of 25 splits into 12 and 13, with no gap between
    // them.
    BRVGraphics::fillVertical(painter, QRect(0, 0, w, h / 2), toQColor(c[0]), toQColor(c[1]));
    BRVGraphics::fillVertical(painter, QRect(0, h / 2, w, h - h / 2), toQColor(c[2]), toQColor(c[3]));
    painter.setPen(toQColor(c[4]));
    painter.setBrush(Qt::NoBrush);
    // The half pixel offset centres the one pixel pen on the pixel grid, so the frame stays inside
    // the picture.
    painter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 1, 1);
}

void TBRVToolBar::drawButtonContent(QPainter &painter, const BRVToolButton &button, const QSize &picture) const
{
    const int w = picture.width();
    const int h = picture.height();
    QImage image = buttonImage(button);
    if (!image.isNull()) {
        if (!button.isEnabled())
            image = BRVGraphics::greyed(image);
        // Centred across and fixed 2 pixels below the top: a 24 pixel image in a 47 pixel button
        // starts at x 23 - 12 = 11.
        painter.drawPixmap(w / 2 - BRVGraphics::logicalSize(image).width() / 2, 2, BRVGraphics::keyedPixmap(image));
    }
    if (!FShowCaptions)
        return;
    const QFont font = captionFont(FFont);
    // The caption hangs from the bottom edge, whatever the image's height. With a picture height
    // of 26 and a font height of 14 it starts at 10, which leaves 2 pixels below it.
    const int textTop = h - QFontMetrics(font).height() - 2;
    painter.setFont(font);
    painter.setPen(toQColor(button.isEnabled() ? FColors.ItemFontColor : FColors.ItemFontDisabled));
    painter.drawText(QRect(0, textTop, w, h - textTop), Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                     button.text());
}
