#pragma once

#include <QHeaderView>

class TBRVDsgListView;

// The column header of TBRVDsgListView: two-part gradients and thin lines,
// drawn in one pass; resizing and clicking stay the header view's own.
class BRVDsgHeaderView final : public QHeaderView
{
    Q_OBJECT
public:
    explicit BRVDsgHeaderView(TBRVDsgListView *list);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintColumn(QPainter &painter, int visual, int last) const;

    TBRVDsgListView *FList;
};
