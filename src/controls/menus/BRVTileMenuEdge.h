#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class QPainter;

// A strip laid over the tile menu while its entries are taller than the menu:
// the fixed title that scrolled entries pass beneath, or the hint at an edge
// that more entries lie beyond it. It paints through the given function.
class TileMenuEdge final : public QWidget
{
public:
    using Painter = std::function<void(QPainter &, const QRect &)>;
    TileMenuEdge(QWidget *parent, Painter paint);

    // The hint: a fade from the entries into back towards the edge, with a
    // chevron in mark pointing to the hidden entries (down when below).
    static void paintMoreHint(QPainter &painter, const QRect &rect, const QColor &back, const QColor &mark, bool below);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Painter FPaint;
};
