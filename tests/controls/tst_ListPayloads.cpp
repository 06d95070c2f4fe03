/*
 * Checks the helpers that find, select and read tree rows by an ID field inside the payload stored
 * on each row. The payload type is taken from the member pointer passed in, so rows holding
 * another type, or nothing, must be passed over even when their key text matches.
 */
#include "TestRegistry.h"

#include "controls/lists/ListPayloads.h"

#include <QTest>

namespace {
struct Fruit {
    QString FruitID;
};
// Has the same field as Fruit on purpose: only the type tells the two apart.
struct Stone {
    QString FruitID;
};

// Rows: a fruit, a row of another payload with the same key, a row without payload, a fruit.
void fill(QTreeWidget &list)
{
    const auto add = [&list](const QVariant &payload) {
        auto *item = new QTreeWidgetItem(&list, {QStringLiteral("x")});
        // The payload sits in column 0 under Qt::UserRole, where the helpers look for it.
        item->setData(0, Qt::UserRole, payload);
    };
    add(QVariant::fromValue(Fruit {QStringLiteral("F1")}));
    add(QVariant::fromValue(Stone {QStringLiteral("F2")}));
    add(QVariant());
    add(QVariant::fromValue(Fruit {QStringLiteral("F2")}));
}
} // namespace

class TestListPayloads : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowsAreFoundByTheirOwnPayloadOnly_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("row");
        QTest::newRow("first") << "F1" << 0;
        // "F2" is also the key of the Stone in row 1; that row is skipped and the Fruit in row 3
        // is found.
        QTest::newRow("behind a foreign payload") << "F2" << 3;
        QTest::newRow("unknown") << "F9" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void rowsAreFoundByTheirOwnPayloadOnly()
    {
        QFETCH(QString, id);
        QFETCH(int, row);
        QTreeWidget list;
        fill(list);
        // Starting on row 2, which has no payload, shows that an ID without a match leaves the
        // current row alone and that reading an ID there gives an empty string.
        list.setCurrentItem(list.topLevelItem(2));
        QCOMPARE(PayloadRow(&list, &Fruit::FruitID, id), row);
        SelectPayloadRow(&list, &Fruit::FruitID, id);
        QCOMPARE(list.indexOfTopLevelItem(list.currentItem()), row < 0 ? 2 : row);
        QCOMPARE(SelectedPayloadID(&list, &Fruit::FruitID), row < 0 ? QString() : id);
    }

    void nothingSelectedGivesNoID()
    {
        QTreeWidget list;
        fill(list);
        list.setCurrentItem(list.topLevelItem(1));
        QCOMPARE(SelectedPayloadID(&list, &Fruit::FruitID), QString()); // another payload
        list.clearSelection();
        QCOMPARE(SelectedPayloadID(&list, &Fruit::FruitID), QString());
    }
};

TEMPULIN_TEST(TestListPayloads)
#include "tst_ListPayloads.moc"
