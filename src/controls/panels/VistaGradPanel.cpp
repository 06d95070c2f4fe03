/*
 * Paints a gradient panel with edge lines, a picture, a caption and a date text at the right. The
 * setters for caption, font colour, style and picture store their value and call refresh, which
 * adapts the size if FAutoSize is set and then schedules a repaint. The three date switches
 * instead start or stop a one-second timer whose ticks call refresh. paintEvent builds the date
 * text anew from the current time, asks styleColors for the colours and draws gradient, lines and
 * texts over each other. A left click is passed on as the OnClick signal.
 */
#include "controls/panels/VistaGradPanel.h"

#include <QAccessible>
#include <QLocale>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

using BRVGraphics::toQColor;

namespace {

struct GradColors {
    ColorValue start;
    ColorValue end;
    ColorValue line;
};

// Indexed directly by TGradStyle, so the rows must keep the order of the enum; gsDEFAULT has no
// row and must stay last.
constexpr GradColors StyleTable[] = {
    {0xFFEADC, 0xFFD3B1, 0x7C5E4B}, {0xCCE8EF, 0x6ECEF6, 0x7C5E4B}, {0xDFEFDC, 0xA4D29B, 0x7C5E4B},
    {0xDEDEFA, 0xBCBCF5, 0x7C5E4B}, {0xDDE2E6, 0xBEC8CD, 0x7C5E4B}, {0xEEECEB, 0xD3CDCB, 0xAFA99F},
    {0xEBE8D8, 0xD3CAAD, 0x969795}, {0xD99D6F, 0xC17033, 0x7C5E4B}, {0x5898E6, 0x2069D6, 0x7C5E4B},
    {0xBFA152, 0x9E6D20, 0x7C5E4B}, {0x969493, 0x666666, 0x7C5E4B},
};

} // namespace

TVistaGradPanel::TVistaGradPanel(QWidget *parent)
    : QWidget(parent)
    , FLastMoment(QDateTime::currentDateTime())
    , FTimer(new QTimer(this))
{
    resize(100, 18);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont initial(QStringLiteral("MS Sans Serif"), 9);
    initial.setBold(true);
    QWidget::setFont(initial);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, &TVistaGradPanel::timerTick);
}

void TVistaGradPanel::setCaption(const QString &value)
{
    const bool changed = FCaption != value;
    FCaption = value;
    refresh();
    // The top bar carries the running clock: screen readers follow its text.
    if (changed) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

// isSignalConnected is protected in QObject, so this wrapper lets a window ask whether a click
// would reach anyone.
bool TVistaGradPanel::hasClickHandler() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TVistaGradPanel::OnClick));
}

void TVistaGradPanel::setFont(const QFont &font, const QColor &color)
{
    QWidget::setFont(font);
    FFontColor = color;
    refresh();
}

void TVistaGradPanel::setFontColor(const QColor &color)
{
    FFontColor = color;
    refresh();
}

void TVistaGradPanel::setGradStyle(TGradStyle value)
{
    if (FGradStyle == value)
        return;
    FGradStyle = value;
    refresh();
}

void TVistaGradPanel::setGradOrientation(TGradOrientation value)
{
    if (FGradOrientation == value)
        return;
    FGradOrientation = value;
    refresh();
}

void TVistaGradPanel::setOrientation(TOrientation value)
{
    if (FOrientation == value)
        return;
    FOrientation = value;
    refresh();
}

void TVistaGradPanel::setAutoSize(bool value)
{
    if (FAutoSize == value)
        return;
    FAutoSize = value;
    refresh();
}

void TVistaGradPanel::setWordBreak(bool value)
{
    if (FWordBreak == value)
        return;
    FWordBreak = value;
    refresh();
}

void TVistaGradPanel::setPicIdle(const QImage &image)
{
    // The deep copy keeps the panel independent of an image that wraps a buffer owned by the
    // caller.
    FPicIdle = image.copy();
    refresh();
}

void TVistaGradPanel::setShowDate(bool value)
{
    if (FShowDate == value)
        return;
    FShowDate = value;
    switchTimer();
}

void TVistaGradPanel::setShowTime(bool value)
{
    if (FShowTime == value)
        return;
    FShowTime = value;
    switchTimer();
}

void TVistaGradPanel::setShowKW(bool value)
{
    if (FShowKW == value)
        return;
    FShowKW = value;
    switchTimer();
}

bool TVistaGradPanel::refreshRunning() const
{
    return FTimer->isActive();
}

void TVistaGradPanel::switchTimer()
{
    // One timer serves all three parts, so turning one off keeps it running while another is on.
    // Starting an active QTimer restarts its interval.
    if (FShowDate || FShowTime || FShowKW)
        FTimer->start();
    else
        FTimer->stop();
}

void TVistaGradPanel::timerTick()
{
    const QDateTime now = QDateTime::currentDateTime();
    // A coarse QTimer can fire slightly early, so two ticks may fall into the same second; the
    // later one is dropped without a repaint.
    if (now.time().second() == FLastMoment.time().second() && now.date() == FLastMoment.date())
        return;
    FLastMoment = now;
    refresh();
}

// With all three parts on, 7 March 2022 at 14:05 gives "Montag, 07. März 2022  (10. KW)  14:05
// Uhr". The names stay German whatever the system's locale. Week and time bring their own two
// leading spaces, so the text starts with spaces when the date is off.
QString TVistaGradPanel::BuildDateText(const QDateTime &aNow) const
{
    QString text;
    if (FShowDate)
        text += QLocale(QLocale::German).toString(aNow.date(), QStringLiteral("dddd, dd. MMMM yyyy"));
    // weekNumber() counts ISO weeks, so 1 January 2022 still belongs to week 52 of the year
    // before.
    if (FShowKW)
        text += QStringLiteral("  (%1. KW)").arg(aNow.date().weekNumber());
    if (FShowTime)
        text += QStringLiteral("  ") + aNow.time().toString(QStringLiteral("HH:mm")) + QStringLiteral(" Uhr");
    return text;
}

void TVistaGradPanel::styleColors(ColorValue &aStart, ColorValue &aEnd, ColorValue &aLine) const
{
    // The range test guards the table index; gsDEFAULT falls through to the public colour fields.
    if (FGradStyle >= gsBLUE && FGradStyle < gsDEFAULT) {
        const GradColors &colours = StyleTable[FGradStyle];
        aStart = colours.start;
        aEnd = colours.end;
        aLine = colours.line;
        return;
    }
    aStart = StartColor;
    aEnd = EndColor;
    aLine = LineColor;
}

void TVistaGradPanel::paintEvent(QPaintEvent *event)
{
    const bool dateShown = FShowDate || FShowTime || FShowKW;
    const QString dateText = dateShown ? BuildDateText(QDateTime::currentDateTime()) : QString();
    ColorValue start = 0;
    ColorValue end = 0;
    ColorValue line = 0;
    styleColors(start, end, line);
    QPainter painter(this);
    paintGradient(painter, event->rect(), toQColor(start), toQColor(end));
    paintLines(painter, toQColor(line));
    paintTexts(painter, dateText);
}

// Sizing happens before painting is asked for, never from inside the paint event.
void TVistaGradPanel::refresh()
{
    if (FAutoSize)
        applyAutoSize();
    update();
}

void TVistaGradPanel::applyAutoSize()
{
    const QFontMetrics metrics(font());
    // Caption and date text are measured as one line, whatever FWordBreak says.
    int textWidth = metrics.horizontalAdvance(FCaption);
    if (FShowDate || FShowTime || FShowKW)
        textWidth += metrics.horizontalAdvance(BuildDateText(QDateTime::currentDateTime()));
    const int textHeight = metrics.height();
    // Font height 16 and text width 60 give 70 x 20 without a picture; a 24 x 24 picture makes it
    // 100 x 28.
    int h = textHeight + 4;
    const QSize picture = BRVGraphics::logicalSize(FPicIdle);
    if (!FPicIdle.isNull() && picture.height() > textHeight)
        h = picture.height() + 4;
    const int w = textWidth + (FPicIdle.isNull() ? 10 : picture.width() + 16);
    // Within a layout the layout owns the size; the hint tells it what fits.
    setMinimumHeight(h);
    if (parentWidget() && parentWidget()->layout())
        return;
    resize(w, h);
}

void TVistaGradPanel::paintGradient(QPainter &painter, const QRect &aRect, const QColor &start, const QColor &end)
{
    // The gradient spans the whole panel; only the clip rectangle is filled.
    painter.save();
    // Fitting the gradient to the clip instead would restart its colours in each partly repainted
    // area.
    painter.setClipRect(aRect);
    switch (FGradOrientation) {
    case goLeftToRigth:
        BRVGraphics::fillHorizontal(painter, rect(), start, end);
        break;
    case goRightToLeft:
        BRVGraphics::fillHorizontal(painter, rect(), end, start);
        break;
    case goTopToBottom:
        BRVGraphics::fillVertical(painter, rect(), start, end);
        break;
    case goBottomToTop:
        BRVGraphics::fillVertical(painter, rect(), end, start);
        break;
    }
    painter.restore();
}

void TVistaGradPanel::paintLines(QPainter &painter, const QColor &line)
{
    painter.setPen(line);
    if (LeftLine)
        painter.drawLine(0, 0, 0, height() - 1);
    if (RightLine)
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    if (TopLine)
        painter.drawLine(0, 0, width() - 1, 0);
    if (ButtomLine)
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void TVistaGradPanel::paintTexts(QPainter &painter, const QString &dateText)
{
    const QFontMetrics metrics(font());
    painter.setFont(font());
    painter.setPen(FFontColor);
    int pictureWidth = 0;
    if (!FPicIdle.isNull()) {
        const QSize picture = BRVGraphics::logicalSize(FPicIdle);
        pictureWidth = picture.width();
        painter.drawPixmap(3, height() / 2 - picture.height() / 2, BRVGraphics::keyedPixmap(FPicIdle));
    }
    if (!dateText.trimmed().isEmpty()) {
        // In a panel 300 wide, a date text of 120 starts at 300 - 120 - 4 = 176.
        const int x = width() - metrics.horizontalAdvance(dateText) - 4;
        const int y = height() / 2 - metrics.height() / 2 - 1;
        painter.drawText(QRect(x, y, width() - x, metrics.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         dateText);
    }
    // A picture 16 wide covers x = 3 to 18 and the caption starts at 22, which leaves three free
    // pixels between them.
    const int left = FPicIdle.isNull() ? 4 : pictureWidth + 6;
    // Both corners lie inside a QRect, so the caption keeps two rows free above and below and four
    // columns at the right.
    const QRect captionRect(QPoint(left, 2), QPoint(width() - 5, height() - 3));
    int flags = Qt::AlignTop;
    flags |= FOrientation == oCenter ? Qt::AlignHCenter : FOrientation == oRight ? Qt::AlignRight : Qt::AlignLeft;
    flags |= FWordBreak ? Qt::TextWordWrap : Qt::TextSingleLine;
    painter.drawText(captionRect, flags, FCaption);
}

void TVistaGradPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
    // The base handler ignores the event, so the release goes on to the parent widget as well.
    QWidget::mouseReleaseEvent(event);
}
