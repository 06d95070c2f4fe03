#pragma once

#include <QHeaderView>

class TBRVDsgListView;

// The column header of TBRVDsgListView: two-part gradients and thin lines,
// drawn in one pass; resizing and clicking stay the header view's own.
class BRVDsgHeaderView final : public QHeaderView
{
    Q_OBJECT
public:
    explicit BRVDsgHeaderView(TBRVDsgListView *aList);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintColumn(QPainter &aPainter, int aVisual, int aLast) const;

    TBRVDsgListView *FList;
};
