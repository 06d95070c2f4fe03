#include "ControlsTestSupport.h"
#include "TestRegistry.h"

#include "controls/BRVDsgCtrls.h"
#include "controls/BRVDsgSort.h"

#include <QSignalSpy>
#include <QTest>

using namespace ControlsTestSupport;

class TestDsgCtrls : public QObject
{
    Q_OBJECT

    static QStringList captions(const TBRVDsgListView &aList, int aColumn)
    {
        QStringList texts;
        for (int row = 0; row < aList.topLevelItemCount(); ++row)
            texts << aList.topLevelItem(row)->text(aColumn);
        return texts;
    }

    struct PersonList {
        QWidget window;
        TBRVDsgListView *list;
        PersonList()
            : list(new TBRVDsgListView(&window))
        {
            list->setListViewStyle(dsWindows10);
            list->AddColumn(QStringLiteral("Nr."), 40, Qt::AlignRight);
            list->AddColumn(QStringLiteral("Name"), 150);
            list->AddColumn(QString(), 100);
            list->addTopLevelItem(new QTreeWidgetItem(QStringList{"x", "Berger", "Bremen"}));
            list->addTopLevelItem(new QTreeWidgetItem(QStringList{"y", "Kramer", "Hamburg"}));
            list->addTopLevelItem(new QTreeWidgetItem(QStringList{"z", "Lindqvist", "Kiel"}));
            list->resize(300, 150);
            window.resize(320, 170);
            window.show();
        }
    };

private Q_SLOTS:
    void styleTables_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<TColor>("viewHeader3");
        QTest::addColumn<TColor>("viewSelected2");
        QTest::addColumn<TColor>("boxSelected2");
        QTest::addColumn<TColor>("viewLineFocused");
        QTest::addColumn<TColor>("boxLineFocused");
        QTest::addColumn<TColor>("mods");
        QTest::newRow("standard") << int(dsStandard) << 0xDCD7D2u << 0xE4D6C5u << 0xE4D6C5u << 0x605B4Fu << 0x605B4Fu << 0xF0F0F0u;
        QTest::newRow("windows7") << int(dsWindows7) << 0xF1DECFu << 0xE4D6C5u << 0xDDDDDDu << 0x605B4Fu << 0xCEA27Eu << 0xFCF5ECu;
        QTest::newRow("flat") << int(dsFlat) << 0xECD2BDu << 0xEADACCu << 0xEADACCu << 0x605B4Fu << 0xCEA27Eu << 0xFCF5ECu;
        QTest::newRow("windows10") << int(dsWindows10) << 0xF0F0F0u << 0xE1E1E1u << 0xE1E1E1u << 0xB0AEADu << 0xB0AEADu << 0xFCF5ECu;
        QTest::newRow("modern") << int(dsModern) << 0xF1F1F1u << 0xDADADAu << 0xDADADAu << 0xB0AEADu << 0xB0AEADu << 0xFCF5ECu;
    }
    void styleTables()
    {
        QFETCH(int, style);
        QFETCH(TColor, viewHeader3);
        QFETCH(TColor, viewSelected2);
        QFETCH(TColor, boxSelected2);
        QFETCH(TColor, viewLineFocused);
        QFETCH(TColor, boxLineFocused);
        QFETCH(TColor, mods);
        TListViewColors view;
        TListColors box;
        view.setStyle(TDSGStyle(style));
        box.setStyle(TDSGStyle(style));
        QCOMPARE(view.HeaderColor3(), viewHeader3);
        QCOMPARE(view.BarSelected2(), viewSelected2);
        QCOMPARE(box.BarSelected2(), boxSelected2);
        QCOMPARE(view.LineFocused(), viewLineFocused);
        QCOMPARE(box.LineFocused(), boxLineFocused);
        QCOMPARE(view.ModsColor2(), mods);
        QCOMPARE(box.ModsColor1(), mods);
    }

    void columnSort_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("alphanumeric") << int(sAlphaNum) << QStringList{"b", "a", "c"} << QStringList{"a", "b", "c"};
        QTest::newRow("numeric") << int(sNumeric) << QStringList{"10", "9", "100"} << QStringList{"9", "10", "100"};
        QTest::newRow("numeric with text") << int(sNumeric) << QStringList{"5", "x", "-3"} << QStringList{"-3", "x", "5"};
        QTest::newRow("dates") << int(sDateTime) << QStringList{"01.02.2024", "15.01.2024", "31.12.2023 23:59"}
                               << QStringList{"31.12.2023 23:59", "15.01.2024", "01.02.2024"};
        QTest::newRow("times of day") << int(sDateTime) << QStringList{"10:30", "09:15:00", "10:05"}
                                      << QStringList{"09:15:00", "10:05", "10:30"};
        // Under the tests' C.UTF-8 a byte order would put "B" before "a" and
        // "Zahn" before "Äpfel".
        QTest::newRow("letters before case") << int(sAlphaNum) << QStringList{"b", "B", "a", "A"}
                                             << QStringList{"a", "A", "b", "B"};
        QTest::newRow("umlauts beside their letter") << int(sAlphaNum) << QStringList{"Zahn", "Äpfel", "Birne", "Apfel"}
                                                     << QStringList{"Apfel", "Äpfel", "Birne", "Zahn"};
        // Two-digit years as the program places them: within fifty years back.
        QTest::newRow("two-digit years") << int(sDateTime) << QStringList{"01.01.60", "01.01.99", "01.01.2030"}
                                         << QStringList{"01.01.99", "01.01.2030", "01.01.60"};
    }
    void columnSort()
    {
        QFETCH(int, style);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, sorted);
        TBRVDsgListView list;
        list.AddColumn(QStringLiteral("Nr."), 40);
        list.AddColumn(QStringLiteral("Wert"), 80);
        for (const QString &text : texts)
            list.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("-"), text}));
        list.SortStyle = TSortStyle(style);
        list.setColumnSort(1);
        QCOMPARE(captions(list, 1), sorted);
        list.setColumnSort(5);
        QCOMPARE(captions(list, 1), sorted);
    }

    void sortingKeepsCurrentRowAndSelectionSilently()
    {
        TBRVDsgListView list;
        list.AddColumn(QStringLiteral("Name"), 80);
        for (const char *name : {"Cäsar", "Anton", "Berta"})
            list.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromUtf8(name)}));
        QTreeWidgetItem *berta = list.topLevelItem(2);
        list.setCurrentItem(berta);
        QSignalSpy selection(&list, &QTreeWidget::itemSelectionChanged);
        QSignalSpy current(&list, &QTreeWidget::currentItemChanged);
        list.setColumnSort(0);
        QCOMPARE(captions(list, 0), (QStringList{"Anton", "Berta", "Cäsar"}));
        QCOMPARE(list.currentItem(), berta);
        QCOMPARE(list.selectedItems(), QList<QTreeWidgetItem *>{berta});
        QCOMPARE(selection.count(), 0);
        QCOMPARE(current.count(), 0);
    }

    void programReadingOfDatesIsUsedOnceHandedIn()
    {
        // A reader that takes "dd/MM/yyyy" only: the list must ask it, not read on its own.
        BRVDsgSort::setDateTimeReader([](const QString &aText) -> std::optional<QDateTime> {
            const QDate date = QDate::fromString(aText, QStringLiteral("dd/MM/yyyy"));
            return date.isValid() ? std::optional<QDateTime>(QDateTime(date, QTime(0, 0))) : std::nullopt;
        });
        const auto read = BRVDsgSort::ReadDateTime(QStringLiteral("31/12/1899"));
        const bool ownFormRead = BRVDsgSort::ReadDateTime(QStringLiteral("01.01.2024")).has_value();
        BRVDsgSort::setDateTimeReader({});
        QCOMPARE(read, std::optional<double>(1.0));
        QVERIFY(!ownFormRead);
        QVERIFY(BRVDsgSort::ReadDateTime(QStringLiteral("01.01.2024")).has_value());
    }

    void unreadableDatesCountAsZero()
    {
        QCOMPARE(BRVDsgSort::Compare(sDateTime, QStringLiteral("kein Datum"), QStringLiteral("01.01.1900")), -1);
        QCOMPARE(BRVDsgSort::Compare(sDateTime, QStringLiteral("a"), QStringLiteral("b")), 0);
        QVERIFY(BRVDsgSort::ReadDateTime(QStringLiteral("5.3.24")).has_value());
        QVERIFY(!BRVDsgSort::ReadDateTime(QStringLiteral("31.02.2024")).has_value());
    }

    void rowTooltip()
    {
        PersonList f;
        const QTreeWidgetItem *row = f.list->topLevelItem(1);
        QCOMPARE(f.list->RowHintText(row), QStringLiteral("Nr.: y\nName: Kramer\nHamburg"));
        f.list->setIndexDraw(true);
        QCOMPARE(f.list->RowHintText(row), QStringLiteral("Name: Kramer\nHamburg"));
        QCOMPARE(f.list->RowHintText(nullptr), QString());
        auto *shortRow = new QTreeWidgetItem(QStringList{"w", "Ostermann"});
        f.list->addTopLevelItem(shortRow);
        QCOMPARE(f.list->RowHintText(shortRow), QStringLiteral("Name: Ostermann"));
    }

    void findSubItem()
    {
        PersonList f;
        f.list->topLevelItem(0)->setSelected(true);
        QCOMPARE(f.list->FindSubItem(1, QString(), true), nullptr);
        QTreeWidgetItem *found = f.list->FindSubItem(1, QStringLiteral("hAMB"), true);
        QCOMPARE(found, f.list->topLevelItem(1));
        QVERIFY(found->isSelected());
        QVERIFY(!f.list->topLevelItem(0)->isSelected());
        QCOMPARE(f.list->FindSubItem(0, QStringLiteral("nobody"), false), nullptr);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void listViewRowPixels()
    {
        PersonList f;
        f.list->setIndexDraw(true);
        QWidget *rows = f.list->viewport();
        const int middle = TBRVDsgListView::RowHeight / 2;
        QCOMPARE(pixelAt(rows, QPoint(100, 1 * 20 + middle)), QColor(0xEC, 0xF5, 0xFC));
        QCOMPARE(pixelAt(rows, QPoint(100, middle)), QColor(Qt::white));
        f.list->setCurrentItem(f.list->topLevelItem(2));
        QCOMPARE(pixelAt(rows, QPoint(280, 2 * 20 + middle)), QColor(0xE1, 0xE1, 0xE1));
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.list->setFocus();
        QTRY_VERIFY(f.list->hasFocus());
        QCOMPARE(pixelAt(rows, QPoint(280, 2 * 20 + middle)), QColor(0xCC, 0xE6, 0xF7));
        QCOMPARE(pixelAt(f.list, QPoint(0, 60)), QColor(0x9F, 0xAE, 0xC2));
    }

    void checkedRowsAreDarkRed()
    {
        PersonList f;
        f.list->setCheckedOn(true);
        f.list->SelBold = false;
        f.list->topLevelItem(0)->setCheckState(0, Qt::Checked);
        const QImage picture = f.list->viewport()->grab().toImage();
        bool darkRed = false;
        bool black = false;
        for (int x = 45; x < 190; ++x) {
            for (int y = 0; y < 40; ++y) {
                const QColor c = picture.pixelColor(x, y);
                darkRed |= y < 20 && c == QColor(0x8B, 0, 0);
                black |= y >= 20 && c == QColor(Qt::black);
            }
        }
        QVERIFY(darkRed);
        QVERIFY(black);
    }

    void unstyledListBoxIsBlack()
    {
        QWidget window;
        auto *box = new TBRVDsgListBox(&window);
        box->addItems({"eins", "zwei"});
        box->resize(200, 80);
        window.show();
        QCOMPARE(pixelAt(box->viewport(), QPoint(150, 10)), QColor(Qt::black));
        box->setListStyle(dsWindows10);
        QCOMPARE(pixelAt(box->viewport(), QPoint(150, 10)), QColor(Qt::white));
        QCOMPARE(pixelAt(box->viewport(), QPoint(150, 30)), QColor(0xEC, 0xF5, 0xFC));
        QCOMPARE(pixelAt(box->viewport(), QPoint(150, 19)), QColor(0xD4, 0xD4, 0xD4));
    }

    void editFocusTintEndsWhite()
    {
        QWidget window;
        auto *edit = new TBRVDsgEdit(&window);
        auto *other = new TBRVDsgEdit(&window);
        other->move(0, 40);
        edit->setBackgroundColor(QColor(0xF7, 0xF7, 0xF7));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->BackgroundColor(), QColor(0xEC, 0xF5, 0xFC));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(edit->BackgroundColor(), QColor(Qt::white));
    }
};

TEMPULIN_TEST(TestDsgCtrls)
#include "tst_DsgCtrls.moc"
