/*
 * Lays out tool buttons in one row and supplies the painting for the bar and for its buttons.
 * Changes to captions shown, images, sizes or font lead to ArrangeButtons, which places the
 * visible buttons from left to right; the bar's size hint is then read back from their positions.
 * DrawButton works in the button's own coordinates and picks its colours from the bar's set, which
 * a linked designer overwrites through CopyColors.
 */
#include "controls/BRVToolBar.h"

#include "controls/BRVToolButton.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>

using BRVGraphics::toQColor;

namespace {

// DrawSeparator draws at x 3 and 4, which leaves three free pixels on the left and two on the
// right.
constexpr int SeparatorWidth = 7;
constexpr int MaxCaptionPixels = 13;
// Room the native bar leaves around the wider of image and caption.
constexpr int ButtonPadding = 7;

TMenuColors InitialColors()
{
    TMenuColors colours;
    colours.LineColor = 0xC6C7C6;
    colours.ItemFontColor = 0x6E1500;
    colours.ItemHintColor = 0x4F4D4C;
    colours.ItemFontDisabled = 0x8D8D8D;
    colours.ItemHoverColor1 = 0xE8FDFF;
    colours.ItemHoverColor2 = 0x95E3FF;
    colours.ItemHoverColor3 = 0x4CD8FF;
    colours.ItemHoverColor4 = 0x9DE6FF;
    colours.ItemHoverFrame = 0x89BBCE;
    colours.ItemDownColor1 = 0x72B1FB;
    colours.ItemDownColor2 = 0x4085EC;
    colours.ItemDownColor3 = 0x0B5AE1;
    colours.ItemDownColor4 = 0x4C9FFC;
    colours.ItemDownFrame = 0x44657A;
    colours.ToolBarBackColor = 0xFFDBBF;
    colours.ToolBarFrame = 0xDEAE6A;
    return colours;
}

} // namespace

TBRVToolBar::TBRVToolBar(QWidget *parent)
    : QWidget(parent)
    , FFont(QApplication::font("QMenu"))
    , FColors(InitialColors())
    , FLink([this](const TMenuColors &aColors) { CopyColors(aColors); })
{
    // Qt then skips erasing the background, so paintEvent has to fill the whole area it is asked
    // to paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(FButtonHeight);
}

void TBRVToolBar::CopyColors(const TMenuColors &aColors)
{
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
    // The buttons are widgets of their own but are painted with the bar's colours, so each is
    // asked to repaint too.
    for (TBRVToolButton *button : std::as_const(FButtons))
        button->update();
}

TBRVToolButton *TBRVToolBar::AddButton(const QString &aCaption, int aImageIndex, const QString &aHint)
{
    auto *button = new TBRVToolButton(this, false);
    button->setText(aCaption);
    button->setToolTip(aHint);
    FButtons.append(button);
    button->show();
    button->setImageIndex(aImageIndex);
    return button;
}

TBRVToolButton *TBRVToolBar::AddSeparator()
{
    auto *button = new TBRVToolButton(this, true);
    FButtons.append(button);
    // Shown before the layout: a new child widget starts hidden, and ArrangeButtons gives hidden
    // buttons no place.
    button->show();
    ArrangeButtons();
    return button;
}

void TBRVToolBar::setFont(const QFont &aFont)
{
    FFont = aFont;
    // The cache is keyed by caption text alone, so its widths hold for one font only and must go
    // before the layout measures again.
    FCaptionWidths.clear();
    ArrangeButtons();
    for (TBRVToolButton *button : std::as_const(FButtons))
        button->update();
}

// Limits the size and strips the decorations, so that captions fit under the images. QFont reports
// a pixel size of -1 when it was set in points, hence the two cases: 20 pixels become 13, 12
// points become 10, and 9 points stay. Measuring and drawing both go through here, which keeps the
// widths true.
QFont TBRVToolBar::CaptionFont(const QFont &aFont)
{
    QFont caption = aFont;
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

void TBRVToolBar::setShowTopLine(bool aValue)
{
    if (FShowTopLine == aValue)
        return;
    FShowTopLine = aValue;
    update();
}

void TBRVToolBar::setShowBottomLine(bool aValue)
{
    if (FShowBottomLine == aValue)
        return;
    FShowBottomLine = aValue;
    update();
}

void TBRVToolBar::setShowCaptions(bool aValue)
{
    FShowCaptions = aValue;
    ArrangeButtons();
}

void TBRVToolBar::setButtonHeight(int aValue)
{
    FButtonHeight = aValue;
    // The buttons are laid out as tall as the bar, so the two heights change together.
    setFixedHeight(aValue);
    ArrangeButtons();
}

// Affects only buttons with AutoSize off; the others follow their content, and separators have a
// fixed width.
void TBRVToolBar::setButtonWidth(int aValue)
{
    FButtonWidth = aValue;
    ArrangeButtons();
}

void TBRVToolBar::setImages(const QList<QImage> &aImages)
{
    FImages = aImages;
    ArrangeButtons();
}

// Takes the wider of image and caption plus the padding. An image of 24 and a caption of 40 give
// 47; with captions off the same button gets 31, and one without an image only 7.
int TBRVToolBar::AutoWidth(const TBRVToolButton &aButton) const
{
    const QImage image = ButtonImage(aButton);
    int contentWidth = image.isNull() ? 0 : BRVGraphics::logicalSize(image).width();
    if (FShowCaptions)
        contentWidth = std::max(contentWidth, CaptionWidth(aButton.text()));
    return contentWidth + ButtonPadding;
}

// The row is laid out again whenever a button is added, shown or hidden, and
// laying out a caption costs as much as drawing it: each caption is measured
// once per font.
int TBRVToolBar::CaptionWidth(const QString &aCaption) const
{
    const auto known = FCaptionWidths.constFind(aCaption);
    if (known != FCaptionWidths.cend())
        return *known;
    const QFontMetrics metrics(CaptionFont(FFont));
    // Measured with the flag used for drawing, so the ampersand of a mnemonic does not count as a
    // visible character.
    const int width = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, aCaption).width();
    FCaptionWidths.insert(aCaption, width);
    return width;
}

// All buttons sit in one row at y = 0, as tall as the bar.
void TBRVToolBar::ArrangeButtons()
{
    int x = 0;
    for (TBRVToolButton *button : std::as_const(FButtons)) {
        // Tests isHidden and not isVisible: while the bar itself is not on screen no button is
        // visible, yet the row must still be laid out.
        if (button->isHidden())
            continue;
        // Example: an automatic button of 47, a separator of 7 and a button with a set width of 60
        // start at x 0, 47 and 54, and the row ends at 114.
        const int w = button->IsSeparator() ? SeparatorWidth : (button->AutoSize() ? AutoWidth(*button) : FButtonWidth);
        button->setGeometry(x, 0, w, FButtonHeight);
        x += w;
    }
    // The size hint depends on the positions just set, so a surrounding layout has to be told to
    // ask again.
    updateGeometry();
    update();
}

QSize TBRVToolBar::sizeHint() const
{
    int w = 0;
    // QRect::right() is the last pixel inside, so 1 is added: a button at x 54 and 60 wide has
    // right() 113 and needs a bar of 114.
    for (const TBRVToolButton *button : FButtons)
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

// An index outside the list, such as -1, yields a null image, which callers treat as a button
// without a picture.
QImage TBRVToolBar::ButtonImage(const TBRVToolButton &aButton) const
{
    const int index = aButton.ImageIndex();
    return (index >= 0 && index < FImages.size()) ? FImages.at(index) : QImage();
}

void TBRVToolBar::DrawSeparator(QPainter &aPainter, const TBRVToolButton &aButton) const
{
    aPainter.fillRect(aButton.rect(), toQColor(FColors.ToolBarBackColor));
    // At a height of 48 this is 45, and the lines run from row 3 to row 44, leaving three rows
    // free above and below. The white line beside the darker one makes the groove look engraved.
    const int bottom = aButton.height() - 3;
    aPainter.setPen(toQColor(FColors.ToolBarFrame));
    aPainter.drawLine(3, 3, 3, bottom - 1);
    aPainter.setPen(Qt::white);
    aPainter.drawLine(4, 3, 4, bottom - 1);
}

void TBRVToolBar::DrawButton(QPainter &aPainter, const TBRVToolButton &aButton) const
{
    if (aButton.IsSeparator()) {
        DrawSeparator(aPainter, aButton);
        return;
    }
    // Rows 0 and height - 1 belong to the bar: its lines show through there.
    aPainter.fillRect(aButton.rect(), toQColor(FColors.ToolBarBackColor));
    aPainter.setPen(toQColor(FColors.ToolBarFrame));
    if (FShowTopLine)
        aPainter.drawLine(0, 0, aButton.width() - 1, 0);
    if (FShowBottomLine)
        aPainter.drawLine(0, aButton.height() - 1, aButton.width() - 1, aButton.height() - 1);
    aPainter.save();
    // Face and content are painted with their y 0 on the button's row 1. For a height of 48 the
    // picture is 46 rows high and covers rows 1 to 46, so the lines on rows 0 and 47 stay
    // untouched.
    aPainter.translate(0, 1);
    const QSize picture(aButton.width(), aButton.height() - 2);
    DrawButtonFace(aPainter, aButton, picture);
    DrawButtonContent(aPainter, aButton, picture);
    aPainter.restore();
}

void TBRVToolBar::DrawButtonFace(QPainter &aPainter, const TBRVToolButton &aButton, const QSize &aPicture) const
{
    // A checked button stays down, like the tracker's Start and Pause.
    const bool pressed = aButton.isDown() || aButton.isChecked();
    // The keyboard focus shows as the hover look: a flat button has no other.
    const bool hot = (aButton.Hot() || aButton.hasFocus()) && aButton.isEnabled() && !pressed;
    const TMenuColors &k = FColors;
    // At rest the two gradients and the frame all get the bar's own colour, so only the content
    // stands out.
    const TColor rest = k.ToolBarBackColor;
    const std::array<TColor, 5> c = hot ? std::array<TColor, 5> {k.ItemHoverColor1, k.ItemHoverColor2,
                                                                 k.ItemHoverColor3, k.ItemHoverColor4, k.ItemHoverFrame}
        : pressed ? std::array<TColor, 5> {k.ItemDownColor1, k.ItemDownColor2, k.ItemDownColor3, k.ItemDownColor4,
                                           k.ItemDownFrame}
                  : std::array<TColor, 5> {rest, rest, rest, rest, rest};
    const int w = aPicture.width();
    const int h = aPicture.height();
    BRVGraphics::fillVertical(aPainter, QRect(0, 0, w, h / 2), toQColor(c[0]), toQColor(c[1]));
    // With an odd height the extra row goes to the lower half: 45 rows split into 22 and 23,
    // without a gap.
    BRVGraphics::fillVertical(aPainter, QRect(0, h / 2, w, h - h / 2), toQColor(c[2]), toQColor(c[3]));
    aPainter.setPen(toQColor(c[4]));
    aPainter.setBrush(Qt::NoBrush);
    aPainter.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 1, 1);
}

void TBRVToolBar::DrawButtonContent(QPainter &aPainter, const TBRVToolButton &aButton, const QSize &aPicture) const
{
    const int w = aPicture.width();
    const int h = aPicture.height();
    // A local copy, so greying it below leaves the bar's image list unchanged.
    QImage image = ButtonImage(aButton);
    if (!image.isNull()) {
        if (!aButton.isEnabled())
            image = BRVGraphics::greyed(image);
        // Centred by logical width: an image of 24 in a button of 60 starts at x 30 - 12 = 18.
        aPainter.drawPixmap(w / 2 - BRVGraphics::logicalSize(image).width() / 2, 2, BRVGraphics::keyedPixmap(image));
    }
    if (!FShowCaptions)
        return;
    const QFont font = CaptionFont(FFont);
    // The caption is placed from the bottom: a picture height of 46 and a font height of 15 put
    // its top at 29, with 2 pixels to spare below.
    const int textTop = h - QFontMetrics(font).height() - 2;
    aPainter.setFont(font);
    aPainter.setPen(toQColor(aButton.isEnabled() ? FColors.ItemFontColor : FColors.ItemFontDisabled));
    aPainter.drawText(QRect(0, textTop, w, h - textTop), Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                      aButton.text());
}
