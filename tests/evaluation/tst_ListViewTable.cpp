/*
 * Reads a small three-column tree widget back through ListViewTable and checks the column
 * captions, widths and alignments, the row texts and the captions of the CSV table. One list
 * serves all the checks, so a change to its setup moves several expectations.
 */
#include "TestRegistry.h"
#include "ui/ListViewTable.h"

#include <QTest>
#include <QTreeWidget>

class TestListViewTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsCaptionsWidthsAlignmentsAndRowTexts()
    {
        QTreeWidget list;
        list.setColumnCount(3);
        list.setHeaderLabels({"Nr.", "Start", "Zeit"});
        list.headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        list.setColumnWidth(0, 40);
        list.setColumnWidth(1, 130);
        list.setColumnWidth(2, 100);
        new QTreeWidgetItem(&list, QStringList {"7", "01.03.2024 08:00", "07 h 45 min"});
        // Two texts for three columns: the missing third must come back as an empty string, so
        // that this row stays as long as the other.
        new QTreeWidgetItem(&list, QStringList {"3", "02.03.2024 09:00"});

        const QList<ReportColumn> columns = ListViewTable::columns(list);
        QCOMPARE(columns.size(), 3);
        QCOMPARE(columns[1].caption, QStringLiteral("Start"));
        QCOMPARE(columns[1].width, 130);
        QCOMPARE(columns[1].alignment, Qt::AlignLeft);
        // The header was set to right plus vertically centred; the column keeps the horizontal
        // part alone.
        QCOMPARE(columns[2].alignment, Qt::AlignRight);
        // The first column's texts are not taken: reports and CSV number the rows themselves.
        const QList<QStringList> rows = ListViewTable::rows(list);
        QCOMPARE(rows, (QList<QStringList> {{"01.03.2024 08:00", "07 h 45 min"}, {"02.03.2024 09:00", ""}}));
        QCOMPARE(ListViewTable::csvTable(list).captions, (QStringList {"Nr.", "Start", "Zeit"}));
    }
};

TEMPULIN_TEST(TestListViewTable)
#include "tst_ListViewTable.moc"
