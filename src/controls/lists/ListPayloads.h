#pragma once

#include <QString>
#include <QTreeWidget>
#include <QVariant>

// A list's rows carry their record's payload by value in Qt::UserRole of the
// first column; Key names the payload's identifier. Rows of another payload
// (or none) never match.

// The row whose payload has the identifier id, or -1.
template<typename Data> int PayloadRow(const QTreeWidget *list, QString Data::*key, const QString &id)
{
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QVariant payload = list->topLevelItem(row)->data(0, Qt::UserRole);
        if (payload.canConvert<Data>() && payload.value<Data>().*key == id)
            return row;
    }
    return -1;
}

// Makes that row the current one and scrolls to it; no such row changes nothing.
template<typename Data> void SelectPayloadRow(QTreeWidget *list, QString Data::*key, const QString &id)
{
    const int row = PayloadRow(list, key, id);
    if (row < 0)
        return;
    QTreeWidgetItem *item = list->topLevelItem(row);
    list->setCurrentItem(item);
    list->scrollToItem(item);
}

// The identifier of the first selected row's payload, or "" when nothing is selected.
template<typename Data> QString SelectedPayloadID(const QTreeWidget *list, QString Data::*key)
{
    const QList<QTreeWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return {};
    const QVariant payload = selected.first()->data(0, Qt::UserRole);
    return payload.canConvert<Data>() ? payload.value<Data>().*key : QString();
}
