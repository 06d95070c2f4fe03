#pragma once

#include <QString>
#include <QTreeWidget>
#include <QVariant>

// A list's rows carry their record's payload by value in Qt::UserRole of the
// first column; Key names the payload's identifier. Rows of another payload
// (or none) never match.

// The row whose payload has the identifier aID, or -1.
template<typename Data> int PayloadRow(const QTreeWidget *aList, QString Data::*aKey, const QString &aID)
{
    for (int row = 0; row < aList->topLevelItemCount(); ++row) {
        const QVariant payload = aList->topLevelItem(row)->data(0, Qt::UserRole);
        if (payload.canConvert<Data>() && payload.value<Data>().*aKey == aID)
            return row;
    }
    return -1;
}

// Makes that row the current one and scrolls to it; no such row changes nothing.
template<typename Data> void SelectPayloadRow(QTreeWidget *aList, QString Data::*aKey, const QString &aID)
{
    const int row = PayloadRow(aList, aKey, aID);
    if (row < 0)
        return;
    QTreeWidgetItem *item = aList->topLevelItem(row);
    aList->setCurrentItem(item);
    aList->scrollToItem(item);
}

// The identifier of the first selected row's payload, or "" when nothing is selected.
template<typename Data> QString SelectedPayloadID(const QTreeWidget *aList, QString Data::*aKey)
{
    const QList<QTreeWidgetItem *> selected = aList->selectedItems();
    if (selected.isEmpty())
        return {};
    const QVariant payload = selected.first()->data(0, Qt::UserRole);
    return payload.canConvert<Data>() ? payload.value<Data>().*aKey : QString();
}
