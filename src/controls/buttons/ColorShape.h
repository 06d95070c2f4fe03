#pragma once

#include "controls/buttons/PointerState.h"

#include <QAbstractButton>
#include <QColor>

// A rectangle filled with a colour that a person can choose: its frame turns
// black while the mouse points at it, and releasing any mouse button over it
// (or Space while it has the focus) emits clicked. Screen readers find it as a
// button named by its hint.
class ColorShape final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColorShape)

public:
    explicit ColorShape(QWidget *parent = nullptr);

    QColor Fill() const { return FFill; }
    void setFill(const QColor &fill);
    QColor frameColor() const { return FPointer.inside() ? QColor(Qt::black) : FRestFrame; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor FFill = Qt::white;
    QColor FRestFrame = QColor(0x7A, 0x7A, 0x7A);
    PointerState FPointer {this};
};
