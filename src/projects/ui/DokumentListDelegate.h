#pragma once

#include <QStyledItemDelegate>

class TBRVDsgListView;

// Draws the rows of the document list: the house's row colours, the running
// number, and the file path shortened in its middle and red when the file is gone.
class DokumentListDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DokumentListDelegate)

public:
    // Column 0 of a row holds in this role whether its file exists.
    static constexpr int VorhandenRole = Qt::UserRole + 1;
    static constexpr int DateiColumn = 2;

    explicit DokumentListDelegate(TBRVDsgListView *list);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TBRVDsgListView *FList;
};
