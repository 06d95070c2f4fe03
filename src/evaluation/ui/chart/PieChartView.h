#pragma once

#include "evaluation/ui/chart/PieChart.h"

#include <QWidget>

// The chart on screen. Screen readers hear the title as its name and the
// legend as its description; the mouse wheel scrolls a legend longer than
// the chart.
class TPieChartView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TPieChartView)

public:
    explicit TPieChartView(QWidget *parent = nullptr);

    TPieChart &Chart() { return FChart; }
    const TPieChart &Chart() const { return FChart; }
    // After the chart's content changed: repaint and tell screen readers.
    void Changed();
    // The chart as a picture of the widget's current size.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    TPieChart FChart;
};
