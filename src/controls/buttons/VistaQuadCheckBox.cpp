/*
 * Draws a check box by hand, which can also act as a radio button across its whole window. Mouse
 * and keyboard input ends in Click, which either toggles this box or, with RadioCheck set, clears
 * the other radio boxes before checking this one. FPointer holds the hover, press and focus flags
 * and schedules their repaints, and painting reads them together with the style and the enabled
 * state. The control's size follows the caption and font while autosize is on, so changes to
 * either must go through applyAutosize.
 */
#include "controls/buttons/VistaQuadCheckBox.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

using BRVGraphics::toQColor;

namespace {

constexpr int BoxSize = 15;
// These tables are indexed by the style's enum value, so their order must match the enum and a new
// style needs an entry in each. Colours are 0xBBGGRR: 0x0072E2 has red E2, green 72 and blue 00,
// an orange.
constexpr ColorValue FocusFrames[5] = {0x0072E2, 0xA98832, 0x9B9B9B, 0x7E4C10, 0xD77800};
// Read only for sBLUE and sGRAY; the zeros merely fill the places of the other styles.
constexpr ColorValue InnerHoverFrames[5] = {0x0099FF, 0xF9DA61, 0, 0, 0};
constexpr ColorValue Marks[5] = {0x512C13, 0x6D5C53, 0xFFFFFF, 0x000000, 0x000000};

} // namespace

TVistaQuadCheckBox::TVistaQuadCheckBox(QWidget *parent)
    : QWidget(parent)
{
    resize(100, 15);
    setFocusPolicy(Qt::StrongFocus);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Qt fills the background with the palette's Window colour, the one setColor changes.
    setAutoFillBackground(true);
    // Has to follow setFont, because the width is measured with the current font.
    applyAutosize();
}

// Hover plays no part for a disabled box. For sBLUE and sGRAY it is ignored here as well, since
// paintBox shows it with a second, inner frame.
TVistaQuadCheckBox::BoxColorSet TVistaQuadCheckBox::boxColors(TStyle style, bool enabled, bool mouseInside)
{
    if (!enabled) {
        switch (style) {
        case sBLUE:
        case sGRAY:
            return {0xC1C1C1, 0xD9D9D9, 0x818181};
        case sFLATBLUE:
        case sFLATGRAY:
            return {0xC2C2C2, 0xC2C2C2, 0xC2C2C2};
        case sWin10:
            return {0xCCCCCC, 0xCCCCCC, 0xBFBFBF};
        }
    }
    switch (style) {
    case sBLUE:
        return {0xF6DBC3, 0xFCEEDE, 0xD99D6F};
    case sGRAY:
        return {0xCECAC5, 0xEEECEC, 0x707070};
    case sFLATBLUE:
        return mouseInside ? BoxColorSet {0xD48A2A, 0xD48A2A, 0xD48A2A} : BoxColorSet {0xA76316, 0xA76316, 0xA76316};
    case sFLATGRAY:
        return mouseInside ? BoxColorSet {0xE6E6E6, 0xE6E6E6, 0xE6E6E6} : BoxColorSet {0xC2C2C2, 0xC2C2C2, 0xC2C2C2};
    case sWin10:
        return mouseInside ? BoxColorSet {0xFBF1E5, 0xFBF1E5, 0xD77800} : BoxColorSet {0xE1E1E1, 0xE1E1E1, 0xADADAD};
    }
    return {};
}

void TVistaQuadCheckBox::setCaption(const QString &value)
{
    if (FCaption == value)
        return;
    FCaption = value;
    applyAutosize();
    update();
}

void TVistaQuadCheckBox::setStyle(TStyle value)
{
    if (FStyle == value)
        return;
    FStyle = value;
    update();
}

void TVistaQuadCheckBox::setRoundEdge(bool value)
{
    if (FRoundEdge == value)
        return;
    FRoundEdge = value;
    update();
}

void TVistaQuadCheckBox::setCheckSymbol(TCheckSymbol value)
{
    if (FCheckSymbol == value)
        return;
    FCheckSymbol = value;
    update();
}

// Setting the state from code repaints and informs screen readers but emits no OnChangeCheck; that
// signal comes from the click path.
void TVistaQuadCheckBox::setChecked(bool value)
{
    if (FChecked == value)
        return;
    FChecked = value;
    update();
    notifyChecked();
}

void TVistaQuadCheckBox::notifyChecked()
{
    QAccessible::State changed;
    // Marks the checked flag as the one that changed; it does not carry the new value, so it is
    // true for unchecking too.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void TVistaQuadCheckBox::setAutosize(bool value)
{
    if (FAutosize == value)
        return;
    FAutosize = value;
    applyAutosize();
    update();
}

QColor TVistaQuadCheckBox::Color() const
{
    return palette().color(QPalette::Window);
}

void TVistaQuadCheckBox::setColor(const QColor &color)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, color);
    setPalette(colours);
}

// The caption's width + 22 and 15 high, whatever size it was given.
void TVistaQuadCheckBox::applyAutosize()
{
    if (FAutosize) {
        // The caption starts at x = 18, which leaves 4 pixels behind it: a text 60 wide gives a
        // control of 82 by 15.
        setFixedSize(QFontMetrics(font()).horizontalAdvance(FCaption) + 22, BoxSize);
        return;
    }
    // setFixedSize pinned both limits, so they must be opened again or layouts could not resize
    // the control after autosize is turned off.
    setMinimumSize(BoxSize, BoxSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void TVistaQuadCheckBox::Click()
{
    if (!isEnabled())
        return;
    setFocus(Qt::OtherFocusReason);
    if (RadioCheck) {
        SetRadioChecked();
    } else {
        FChecked = !FChecked;
        update();
        notifyChecked();
        Q_EMIT OnChangeCheck(this, FChecked);
    }
    // Comes after the state change, so OnClick listeners already see the new value.
    Q_EMIT OnClick();
}

void TVistaQuadCheckBox::SetRadioChecked()
{
    // The group is every box with RadioCheck set in the same window, whatever its parent, so two
    // independent groups cannot share a window. Ordinary check boxes are skipped.
    const QList<TVistaQuadCheckBox *> boxes = window()->findChildren<TVistaQuadCheckBox *>();
    for (TVistaQuadCheckBox *box : boxes) {
        if (!box->RadioCheck)
            continue;
        box->setChecked(false);
        Q_EMIT box->OnChangeCheck(this, false);
    }
    // The loop clears this box too when it lies inside the window, so it must be checked
    // afterwards. Clicking a radio box that is already checked therefore leaves it checked.
    setChecked(true);
    Q_EMIT OnChangeCheck(this, true);
}

void TVistaQuadCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBox(painter);
    if (FChecked)
        paintMark(painter);
    paintCaption(painter);
}

void TVistaQuadCheckBox::paintBox(QPainter &painter)
{
    const BoxColorSet k = boxColors(FStyle, isEnabled(), FPointer.inside());
    const QRect box(0, 0, BoxSize, BoxSize);
    BRVGraphics::fillVertical(painter, box, toQColor(k.start), toQColor(k.end));
    const bool focusFrame = FPointer.focused() && isEnabled() && focusPolicy() & Qt::TabFocus;
    painter.setBrush(Qt::NoBrush);
    // Both variants keep the one-pixel line inside the given rectangle: the rounded one by
    // half-pixel insets, the square one by taking 1 off the width and height, as drawRect with
    // such a pen covers one pixel more each way.
    const auto outline = [&](const QRect &rect) {
        if (FRoundEdge)
            painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 1, 1);
        else
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
    };
    // The focus colour replaces the outer frame only, so a focused sBLUE or sGRAY box still shows
    // its inner hover frame.
    painter.setPen(toQColor(focusFrame ? FocusFrames[FStyle] : k.frame));
    outline(box);
    if ((FStyle == sBLUE || FStyle == sGRAY) && FPointer.inside() && isEnabled()) {
        painter.setPen(toQColor(InnerHoverFrames[FStyle]));
        // One pixel in from the 15 by 15 box on every side leaves 13 by 13.
        outline(QRect(1, 1, 13, 13));
    }
}

void TVistaQuadCheckBox::paintMark(QPainter &painter)
{
    const ColorValue mark = isEnabled() ? Marks[FStyle] : (FStyle == sWin10 ? 0x818181 : 0x838383);
    painter.setPen(QPen(toQColor(mark), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    if (FCheckSymbol == sCross) {
        painter.drawLine(QPointF(4, 4), QPointF(10, 10));
        painter.drawLine(QPointF(4, 10), QPointF(10, 4));
    } else {
        // The hook goes down from the left to its lowest point at (7, 10) and then up to the
        // right. Like the cross, it stays between 4 and 10, clear of the frames.
        const QPointF hook[] = {{4, 6}, {7, 10}, {10, 4}};
        painter.drawPolyline(hook, 3);
    }
}

void TVistaQuadCheckBox::paintCaption(QPainter &painter)
{
    if (FCaption.isEmpty())
        return;
    QColor colour = Qt::black;
    // Disabled grey comes first, so HighLight has no effect then. An enabled caption is plain
    // black unless HighLight is set, which makes its colour follow the mouse.
    if (!isEnabled())
        colour = toQColor(FStyle == sWin10 ? 0x818181 : 0x838383);
    else if (HighLight)
        colour = FPointer.inside() ? palette().color(QPalette::WindowText) : toQColor(0x7C5E4B);
    const QFontMetrics metrics(font());
    // Centres the text vertically: a height of 15 and a line height of 13 give a top of 7 - 6 = 1.
    const QRect textRect(18, height() / 2 - metrics.height() / 2, metrics.horizontalAdvance(FCaption),
                         metrics.height());
    painter.fillRect(textRect, Color());
    painter.setFont(font());
    painter.setPen(colour);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FCaption);
}

void TVistaQuadCheckBox::enterEvent(QEnterEvent *)
{
    FPointer.enter();
}

void TVistaQuadCheckBox::leaveEvent(QEvent *)
{
    FPointer.leave();
}

void TVistaQuadCheckBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    FPointer.press(event);
}

void TVistaQuadCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    // FPointer drops the held flag before Click runs and returns true only for a left release over
    // the control.
    if (FPointer.release(event))
        Click();
}

void TVistaQuadCheckBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TVistaQuadCheckBox::focusInEvent(QFocusEvent *event)
{
    FPointer.focusIn();
    QWidget::focusInEvent(event);
}

void TVistaQuadCheckBox::focusOutEvent(QFocusEvent *event)
{
    FPointer.focusOut();
    QWidget::focusOutEvent(event);
}

void TVistaQuadCheckBox::changeEvent(QEvent *event)
{
    // A new font changes the caption's width, so the fixed size has to be measured again.
    if (event->type() == QEvent::FontChange)
        applyAutosize();
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
