#pragma once

#include "evaluation/ui/chart/PieChart.h"

#include <QWidget>

// The chart on screen. Screen readers hear the title as its name and the
// legend as its description; the mouse wheel scrolls a legend longer than
// the chart.
class PieChartView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PieChartView)

public:
    explicit PieChartView(QWidget *parent = nullptr);

    PieChart &Chart() { return FChart; }
    const PieChart &Chart() const { return FChart; }
    // After the chart's content changed: repaint and tell screen readers.
    void Changed();
    // The chart as a picture of the widget's current size.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    PieChart FChart;
};
