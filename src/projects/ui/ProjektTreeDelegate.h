#pragma once

#include <QStyledItemDelegate>

// Draws the rows of the projects tree whole: projects in double height in
// their colour, tasks with a green tick when done or a red pencil when open.
// The selection is light blue while the tree has the focus, grey without.
class ProjektTreeDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProjektTreeDelegate)

public:
    explicit ProjektTreeDelegate(QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The two 14 x 14 state pictures: 0 open (red pencil), 1 done (green tick).
    static QImage stateImage(int index);
};
