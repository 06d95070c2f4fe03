/*
 * Turns the top-level rows and headers of a tree view into plain data, reading through the view's
 * model. Without a model the results are empty. columns() covers every column but rows() starts at
 * the second, so a row holds one text fewer than there are columns.
 */
#include "ui/ListViewTable.h"

#include <QAbstractItemModel>
#include <QTreeView>

namespace ListViewTable {

QList<ReportColumn> columns(const QTreeView &view)
{
    QList<ReportColumn> result;
    const QAbstractItemModel *model = view.model();
    if (!model)
        return result;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QVariant alignment = model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
        // Keeps just the horizontal part of the alignment. A header that sets only a vertical one
        // leaves zero here, which falls back to left below, as does a header without any
        // alignment.
        const Qt::Alignment horizontal
            = alignment.isValid() ? Qt::Alignment(alignment.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
        result.append({model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), view.columnWidth(column),
                       horizontal ? horizontal : Qt::AlignLeft});
    }
    return result;
}

QList<QStringList> rows(const QTreeView &view)
{
    QList<QStringList> result;
    const QAbstractItemModel *model = view.model();
    if (!model)
        return result;
    result.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList texts;
        // Starts at 1 to leave out the running number; the text of column 1 therefore lands at
        // index 0.
        for (int column = 1; column < model->columnCount(); ++column)
            texts.append(model->index(row, column).data(Qt::DisplayRole).toString());
        result.append(texts);
    }
    return result;
}

CsvTable csvTable(const QTreeView &view)
{
    CsvTable table;
    for (const ReportColumn &column : columns(view))
        table.captions.append(column.caption);
    table.rows = rows(view);
    return table;
}

} // namespace ListViewTable
