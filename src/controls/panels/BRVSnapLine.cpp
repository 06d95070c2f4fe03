/*
 * Draws a clickable bar along one edge of its parent and folds that parent to the bar's thickness
 * and back. Setters that affect thickness or edge go through ResizeBar, which sizes the bar and
 * then docks it; an event filter docks it again when the parent resizes. A left click runs
 * DoClick, which remembers the parent's size before folding and reuses it when unfolding. Painting
 * works from the same state: Band gives the coloured strip, the rest belongs to the caption, and
 * IsSnapped turns the triangle.
 */
#include "controls/panels/BRVSnapLine.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

using BRVGraphics::toQColor;

TBRVSnapLine::TBRVSnapLine(QWidget *parent)
    : QWidget(parent)
    , FSnapColors(new TSnapLineColors(this))
{
    resize(8, 100);
    // Qt does not clear the background of an opaque widget, so paintEvent has to cover the whole
    // bar with band and caption.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(QFont(QStringLiteral("Arial"), 10));
    setToolTip(UnSnappedHint);
    connect(FSnapColors, &TSnapLineColors::OnChangeColors, this, qOverload<>(&QWidget::update));
    if (parent)
        parent->installEventFilter(this);
    ResizeBar();
}

void TBRVSnapLine::setCaption(const QString &value)
{
    FCaption = value;
    update();
}

void TBRVSnapLine::setShowCaption(bool value)
{
    FShowCaption = value;
    ResizeBar();
}

void TBRVSnapLine::setAlignSnap(SnapAlign value)
{
    const bool edge = value == alTop || value == alBottom || value == alLeft || value == alRight;
    FAlignSnap = edge ? value : alLeft;
    ResizeBar();
}

void TBRVSnapLine::setSnapSize(int value)
{
    if (FSnapSize == value)
        return;
    FSnapSize = std::max(6, value);
    ResizeBar();
}

// The index runs left, right, top, bottom from 0 to 3 and is not range-checked; the public setters
// pass constants.
void TBRVSnapLine::setLine(int index, bool value)
{
    FLines[index] = value;
    update();
}

void TBRVSnapLine::setSnapStyle(TSnapLineStyle value)
{
    FSnapStyle = value;
    FSnapColors->setStyle(value);
    update();
}

void TBRVSnapLine::ResizeBar()
{
    const int caption = FShowCaption ? QFontMetrics(font()).height() + 4 : 0;
    const int thickness = FSnapSize + caption;
    if (Horizontal())
        resize(width(), thickness);
    else
        resize(thickness, height());
    // The thickness must be set first, because dock() reads it back from height() or width() to
    // place the bar.
    dock();
    update();
}

// The bar sits at its edge of the container across the container's full length.
void TBRVSnapLine::dock()
{
    QWidget *container = parentWidget();
    if (!container)
        return;
    const QSize area = container->size();
    switch (FAlignSnap) {
    case alTop:
        setGeometry(0, 0, area.width(), height());
        break;
    case alBottom:
        setGeometry(0, area.height() - height(), area.width(), height());
        break;
    case alRight:
        setGeometry(area.width() - width(), 0, width(), area.height());
        break;
    default:
        setGeometry(0, 0, width(), area.height());
        break;
    }
}

int TBRVSnapLine::containerSize() const
{
    return Horizontal() ? parentWidget()->height() : parentWidget()->width();
}

// A fixed size, so that a layout holding the container keeps it folded.
void TBRVSnapLine::setContainerSize(int size)
{
    if (Horizontal())
        parentWidget()->setFixedHeight(size);
    else
        parentWidget()->setFixedWidth(size);
    // A hidden container receives its resize event only once it is shown, so the bar is docked
    // here directly.
    dock();
}

void TBRVSnapLine::DoClick()
{
    // OnClick goes out first, even when there is no container to fold; OnChange follows only after
    // a fold or unfold, when IsSnapped and the sizes are final.
    Q_EMIT OnClick();
    raise();
    if (!parentWidget())
        return;
    // With FSnapSize 8, EdgeSize 20 and no caption, a container of 25 leaves 17 beside the bar, so
    // EdgeSize becomes 0 and the fold goes to 8.
    const int size = containerSize();
    const int caption = FShowCaption ? QFontMetrics(font()).height() : 0;
    // An edge that no longer fits beside the bar is given up before deciding, so
    // that a small container still folds to the bar instead of growing.
    if (size > FSnapSize + caption && size - FSnapSize - caption < EdgeSize)
        EdgeSize = 0;
    // The actual size decides here, not IsSnapped. With FSnapSize 8, no edge and no caption, 200 >
    // 8 stores 200 and folds to 8; the next click finds 8 > 8 false and restores 200. A container
    // that is already at 8 before the first click opens to the initial FContainerSize of 100.
    if (size > FSnapSize + EdgeSize + caption) {
        FContainerSize = size;
        setContainerSize(FSnapSize + EdgeSize + caption);
        IsSnapped = true;
        setToolTip(SnappedHint);
    } else {
        setContainerSize(FContainerSize);
        IsSnapped = false;
        setToolTip(UnSnappedHint);
    }
    update();
    Q_EMIT OnChange(this);
}

// The strip lies on the docked edge and leaves the caption out: a right bar 30 wide with FSnapSize
// 8 gets x = 22 to 29.
QRect TBRVSnapLine::Band() const
{
    switch (FAlignSnap) {
    case alTop:
        return {0, 0, width(), FSnapSize};
    case alBottom:
        return {0, height() - FSnapSize, width(), FSnapSize};
    case alRight:
        return {width() - FSnapSize, 0, FSnapSize, height()};
    default:
        return {0, 0, FSnapSize, height()};
    }
}

void TBRVSnapLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const TSnapLineColors &k = *FSnapColors;
    const bool hot = FMouseInside && HoverEffect;
    const QColor from = toQColor(hot ? k.HoverStartColor() : k.StartColor());
    const QColor to = toQColor(hot ? k.HoverEndColor() : k.EndColor());
    if (Horizontal())
        BRVGraphics::fillVertical(painter, Band(), from, to);
    else
        BRVGraphics::fillHorizontal(painter, Band(), from, to);
    if (parentWidget())
        paintTriangle(painter, Band());
    if (FShowCaption)
        paintCaption(painter, Band());
    // The lines come last so that the caption's background fill cannot cover them, and the pen is
    // set here because the triangle and the caption change it.
    painter.setPen(toQColor(k.LineColor()));
    if (FLines[0])
        painter.drawLine(0, 0, 0, height() - 1);
    if (FLines[1])
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
    if (FLines[2])
        painter.drawLine(0, 0, width() - 1, 0);
    if (FLines[3])
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

void TBRVSnapLine::paintTriangle(QPainter &painter, const QRect &band)
{
    const bool hot = FMouseInside && HoverEffect;
    // The centre is taken across the band, not the whole bar, so a caption does not shift it. For
    // a left bar with FSnapSize 8, cx is 4 and the triangle spans x = 2 to 6.
    const int cx = Horizontal() ? width() / 2 : band.left() + FSnapSize / 2;
    const int cy = Horizontal() ? band.top() + FSnapSize / 2 : height() / 2;
    // Expanded, the triangle points the way the container folds; collapsed, back.
    SnapAlign pointing = alNone;
    switch (FAlignSnap) {
    case alTop:
        pointing = IsSnapped ? alTop : alBottom;
        break;
    case alBottom:
        pointing = IsSnapped ? alBottom : alTop;
        break;
    case alRight:
        pointing = IsSnapped ? alRight : alLeft;
        break;
    default:
        pointing = IsSnapped ? alLeft : alRight;
        break;
    }
    QPolygon triangle;
    switch (pointing) {
    case alTop:
        triangle << QPoint(cx - 4, cy + 2) << QPoint(cx, cy - 2) << QPoint(cx + 4, cy + 2);
        break;
    case alBottom:
        triangle << QPoint(cx - 4, cy - 2) << QPoint(cx + 4, cy - 2) << QPoint(cx, cy + 2);
        break;
    case alLeft:
        triangle << QPoint(cx + 2, cy - 4) << QPoint(cx - 2, cy) << QPoint(cx + 2, cy + 4);
        break;
    default:
        triangle << QPoint(cx - 2, cy - 4) << QPoint(cx + 2, cy) << QPoint(cx - 2, cy + 4);
        break;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(hot ? FSnapColors->ArrowHoverColor() : FSnapColors->ArrowColor()));
    painter.drawPolygon(triangle);
    painter.setBrush(Qt::NoBrush);
}

void TBRVSnapLine::paintCaption(QPainter &painter, const QRect &band)
{
    // The caption gets what the band leaves. bottom() and right() of a QRect are the last pixel
    // inside, so a top band of 8 ends at 7 and the caption starts at 8.
    QRect area = rect();
    switch (FAlignSnap) {
    case alTop:
        area.setTop(band.bottom() + 1);
        break;
    case alBottom:
        area.setBottom(band.top() - 1);
        break;
    case alRight:
        area.setRight(band.left() - 1);
        break;
    default:
        area.setLeft(band.right() + 1);
        break;
    }
    painter.fillRect(area, toQColor(FSnapColors->CaptionBackColor()));
    painter.setFont(font());
    painter.setPen(toQColor(FSnapColors->FontColor()));
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(FCaption);
    painter.save();
    if (Horizontal()) {
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, FCaption);
    } else if (FAlignSnap == alLeft) {
        // Rotated by 90 degrees the text runs downwards, so it starts half its width above the
        // middle: height 100 and text width 40 give y = 30 to 70. The other branch runs upwards,
        // from 70 to 30.
        painter.translate(area.right() - 2, height() / 2 - textWidth / 2);
        painter.rotate(90);
        painter.drawText(0, metrics.ascent(), FCaption);
    } else {
        painter.translate(area.left() + 2, height() / 2 + textWidth / 2);
        painter.rotate(-90);
        painter.drawText(0, metrics.ascent(), FCaption);
    }
    painter.restore();
}

void TBRVSnapLine::enterEvent(QEnterEvent *)
{
    FMouseInside = true;
    update();
}

void TBRVSnapLine::leaveEvent(QEvent *)
{
    FMouseInside = false;
    update();
}

void TBRVSnapLine::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        DoClick();
}

bool TBRVSnapLine::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        dock();
    return QWidget::eventFilter(watched, event);
}

// Set up by its window: the bar starts expanded and shows the hint its window gave it.
bool TBRVSnapLine::event(QEvent *event)
{
    // Polish arrives before the widget is first shown, so a hint assigned after construction
    // replaces the default that the constructor used.
    if (event->type() == QEvent::Polish) {
        IsSnapped = false;
        setToolTip(UnSnappedHint);
    }
    return QWidget::event(event);
}
