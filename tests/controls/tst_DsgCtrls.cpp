/*
 * Checks the styled list view, list box and edit by their colour tables, their sorting and
 * searching, and the pixels they paint. For the tables, a data row names a colour, and the lookup
 * helpers turn that name into a call on a freshly styled colour set. Sorting is judged by reading
 * the captions back in row order, and date reading is also tested directly through BRVDsgSort,
 * whose reader is shared by the whole process. The painting tests share a list of three people in
 * a shown window, and those that need focus first wait until the window is active.
 */
#include "ControlsTestSupport.h"
#include "TestRegistry.h"

#include "controls/lists/BRVDsgCtrls.h"
#include "controls/lists/BRVDsgSort.h"

#include <QSignalSpy>
#include <QTest>

#include <array>

using namespace ControlsTestSupport;

using Styles = std::array<ColorValue, 5>;
// Lets the five colours travel as one test data column, which stores its values by meta type. The
// alias keeps the comma of the template arguments out of the macro.
Q_DECLARE_METATYPE(Styles)

namespace {

// Reads all ten colours into a table of names and returns the one asked for. Both the list view's
// and the list box's colour set can be passed.
ColorValue SetColour(const DsgColorSet &set, const QString &aName)
{
    const std::pair<const char *, ColorValue> colours[] = {
        {"BarColor1", set.BarColor1()},       {"BarColor2", set.BarColor2()},     {"BarSelected1", set.BarSelected1()},
        {"BarSelected2", set.BarSelected2()}, {"BarFocused1", set.BarFocused1()}, {"BarFocused2", set.BarFocused2()},
        {"LineColor", set.LineColor()},       {"LineFocused", set.LineFocused()}, {"ModsColor1", set.ModsColor1()},
        {"ModsColor2", set.ModsColor2()},
    };
    for (const auto &[name, colour] : colours)
        if (aName == QLatin1String(name))
            return colour;
    // Ends the whole test program, so a misspelt colour name in a data row is not just one failed
    // row. As qFatal does not return, no value is needed after it.
    qFatal("unknown colour");
}

// Tries the four header colours, which are looked up here alone, then leaves the rest to
// SetColour. "BarColor1" matches none of the four and is found there, whereas a header name in a
// list box row would end in qFatal.
ColorValue ViewColour(const TListViewColors &set, const QString &aName)
{
    const std::pair<const char *, ColorValue> header[] = {
        {"HeaderColor1", set.HeaderColor1()},
        {"HeaderColor2", set.HeaderColor2()},
        {"HeaderColor3", set.HeaderColor3()},
        {"HeaderColor4", set.HeaderColor4()},
    };
    for (const auto &[name, colour] : header)
        if (aName == QLatin1String(name))
            return colour;
    return SetColour(set, aName);
}

} // namespace

class TestDsgCtrls : public QObject
{
    Q_OBJECT

    static QStringList captions(const TBRVDsgListView &aList, int aColumn)
    {
        // Sorting moves the top-level items themselves, so walking the indexes gives the order the
        // list shows.
        QStringList texts;
        for (int row = 0; row < aList.topLevelItemCount(); ++row)
            texts << aList.topLevelItem(row)->text(aColumn);
        return texts;
    }

    // The window must stay declared before the list: it has to exist when the list is created as
    // its child, and it deletes the list at the end. The columns take x 0 to 39, 40 to 189 and 190
    // to 289, and the pixel tests choose their sample points by these bounds.
    struct PersonList {
        QWidget window;
        TBRVDsgListView *list;
        PersonList()
            : list(new TBRVDsgListView(&window))
        {
            list->setListViewStyle(dsWindows10);
            list->AddColumn(QStringLiteral("Nr."), 40, Qt::AlignRight);
            list->AddColumn(QStringLiteral("Name"), 150);
            // Left without a title on purpose of the tooltip test, where such a column shows its
            // bare text.
            list->AddColumn(QString(), 100);
            list->addTopLevelItem(new QTreeWidgetItem(QStringList {"x", "Berger", "Bremen"}));
            list->addTopLevelItem(new QTreeWidgetItem(QStringList {"y", "Kramer", "Hamburg"}));
            list->addTopLevelItem(new QTreeWidgetItem(QStringList {"z", "Lindqvist", "Kiel"}));
            list->resize(300, 150);
            window.resize(320, 170);
            window.show();
        }
    };

private Q_SLOTS:
    // Every colour of both sets, one row each; one column per style in the
    // order standard, windows7, flat, windows10, modern.
    void styleTables_data()
    {
        QTest::addColumn<bool>("listView");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<Styles>("expected");
        // These values hold blue in the highest byte and red in the lowest. The ModsColor1 value
        // 0xFCF5EC, for instance, is the colour that the pixel tests below expect as QColor(0xEC,
        // 0xF5, 0xFC).
        QTest::newRow("view HeaderColor1")
            << true << QStringLiteral("HeaderColor1") << Styles {0xECEBE8u, 0xF8EEE7u, 0xECD3BDu, 0xF0F0F0u, 0xF1F1F1u};
        QTest::newRow("view HeaderColor2")
            << true << QStringLiteral("HeaderColor2") << Styles {0xE2DFDAu, 0xF1DECFu, 0xECD3BDu, 0xF0F0F0u, 0xF1F1F1u};
        QTest::newRow("view HeaderColor3")
            << true << QStringLiteral("HeaderColor3") << Styles {0xDCD7D2u, 0xF1DECFu, 0xECD2BDu, 0xF0F0F0u, 0xF1F1F1u};
        QTest::newRow("view HeaderColor4")
            << true << QStringLiteral("HeaderColor4") << Styles {0xD4CDC6u, 0xF8EEE7u, 0xECD3BDu, 0xF0F0F0u, 0xF1F1F1u};
        QTest::newRow("view BarColor1") << true << QStringLiteral("BarColor1")
                                        << Styles {0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu};
        QTest::newRow("view BarColor2") << true << QStringLiteral("BarColor2")
                                        << Styles {0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu};
        QTest::newRow("view BarSelected1")
            << true << QStringLiteral("BarSelected1") << Styles {0xF0E8DFu, 0xF0E8DFu, 0xEADACCu, 0xE1E1E1u, 0xDADADAu};
        QTest::newRow("view BarSelected2")
            << true << QStringLiteral("BarSelected2") << Styles {0xE4D6C5u, 0xE4D6C5u, 0xEADACCu, 0xE1E1E1u, 0xDADADAu};
        QTest::newRow("view BarFocused1")
            << true << QStringLiteral("BarFocused1") << Styles {0xF4E3CFu, 0xF4E3CFu, 0xFFCB9Bu, 0xF7E6CCu, 0xF7E6CDu};
        QTest::newRow("view BarFocused2")
            << true << QStringLiteral("BarFocused2") << Styles {0xECD1AFu, 0xECD1AFu, 0xFFCB9Bu, 0xF7E6CCu, 0xF7E6CDu};
        QTest::newRow("view LineColor") << true << QStringLiteral("LineColor")
                                        << Styles {0x918B7Bu, 0x918B7Bu, 0x918B7Bu, 0xD4D4D4u, 0xD4D4D4u};
        QTest::newRow("view LineFocused")
            << true << QStringLiteral("LineFocused") << Styles {0x605B4Fu, 0x605B4Fu, 0x605B4Fu, 0xB0AEADu, 0xB0AEADu};
        QTest::newRow("view ModsColor1") << true << QStringLiteral("ModsColor1")
                                         << Styles {0xF0F0F0u, 0xFCF5ECu, 0xFCF5ECu, 0xFCF5ECu, 0xFCF5ECu};
        QTest::newRow("view ModsColor2") << true << QStringLiteral("ModsColor2")
                                         << Styles {0xF0F0F0u, 0xFCF5ECu, 0xFCF5ECu, 0xFCF5ECu, 0xFCF5ECu};
        // The list box rows start here and have no header colours. They differ from the list view
        // in the windows7 column for the four selected and focused bar colours, and in the
        // windows7 and flat columns for LineFocused.
        QTest::newRow("box BarColor1") << false << QStringLiteral("BarColor1")
                                       << Styles {0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu};
        QTest::newRow("box BarColor2") << false << QStringLiteral("BarColor2")
                                       << Styles {0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu, 0xFFFFFFu};
        QTest::newRow("box BarSelected1") << false << QStringLiteral("BarSelected1")
                                          << Styles {0xF0E8DFu, 0xEBEBEBu, 0xEADACCu, 0xE1E1E1u, 0xDADADAu};
        QTest::newRow("box BarSelected2") << false << QStringLiteral("BarSelected2")
                                          << Styles {0xE4D6C5u, 0xDDDDDDu, 0xEADACCu, 0xE1E1E1u, 0xDADADAu};
        QTest::newRow("box BarFocused1") << false << QStringLiteral("BarFocused1")
                                         << Styles {0xF4E3CFu, 0xFDE8D5u, 0xFFCB9Bu, 0xF7E6CCu, 0xF7E6CDu};
        QTest::newRow("box BarFocused2") << false << QStringLiteral("BarFocused2")
                                         << Styles {0xECD1AFu, 0xFCD8BAu, 0xFFCB9Bu, 0xF7E6CCu, 0xF7E6CDu};
        QTest::newRow("box LineColor") << false << QStringLiteral("LineColor")
                                       << Styles {0x918B7Bu, 0x918B7Bu, 0x918B7Bu, 0xD4D4D4u, 0xD4D4D4u};
        QTest::newRow("box LineFocused") << false << QStringLiteral("LineFocused")
                                         << Styles {0x605B4Fu, 0xCEA27Eu, 0xCEA27Eu, 0xB0AEADu, 0xB0AEADu};
        QTest::newRow("box ModsColor1") << false << QStringLiteral("ModsColor1")
                                        << Styles {0xF0F0F0u, 0xFCF5ECu, 0xFCF5ECu, 0xFCF5ECu, 0xFCF5ECu};
        QTest::newRow("box ModsColor2") << false << QStringLiteral("ModsColor2")
                                        << Styles {0xF0F0F0u, 0xFCF5ECu, 0xFCF5ECu, 0xFCF5ECu, 0xFCF5ECu};
    }
    void styleTables()
    {
        QFETCH(bool, listView);
        QFETCH(QString, colour);
        QFETCH(Styles, expected);
        // Must keep the column order of the data rows, since the index picks both the style and
        // its expected colour.
        const TDSGStyle styles[] = {dsStandard, dsWindows7, dsFlat, dsWindows10, dsModern};
        for (size_t i = 0; i < std::size(styles); ++i) {
            // New sets for each style, so that no colour left over from the previous style can
            // hide a missing one.
            TListViewColors view;
            TListColors box;
            view.setStyle(styles[i]);
            box.setStyle(styles[i]);
            const ColorValue actual = listView ? ViewColour(view, colour) : SetColour(box, colour);
            // Compared by hand so that the message can name the style by index and show both
            // colours as six hex digits. Index 3, for example, is windows10. QFAIL leaves the
            // test, so later styles are not checked after a mismatch.
            if (actual != expected[i])
                QFAIL(qPrintable(QStringLiteral("style %1: %2 instead of %3")
                                     .arg(i)
                                     .arg(actual, 6, 16, QLatin1Char('0'))
                                     .arg(expected[i], 6, 16, QLatin1Char('0'))));
        }
    }

    void columnSort_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("alphanumeric") << int(sAlphaNum) << QStringList {"b", "a", "c"} << QStringList {"a", "b", "c"};
        // Sorted as text, "10" and "100" would both come before "9".
        QTest::newRow("numeric") << int(sNumeric) << QStringList {"10", "9", "100"} << QStringList {"9", "10", "100"};
        // A text that is no number counts as 0, which places "x" between -3 and 5.
        QTest::newRow("numeric with text")
            << int(sNumeric) << QStringList {"5", "x", "-3"} << QStringList {"-3", "x", "5"};
        // Read with the day first. As plain text "01.02.2024" would come first, but 1 February is
        // the latest of the three.
        QTest::newRow("dates") << int(sDateTime) << QStringList {"01.02.2024", "15.01.2024", "31.12.2023 23:59"}
                               << QStringList {"31.12.2023 23:59", "15.01.2024", "01.02.2024"};
        // Times without a date are comparable with each other, whether or not they carry seconds.
        QTest::newRow("times of day") << int(sDateTime) << QStringList {"10:30", "09:15:00", "10:05"}
                                      << QStringList {"09:15:00", "10:05", "10:30"};
        // Under the tests' C.UTF-8 a byte order would put "B" before "a" and
        // "Zahn" before "Äpfel".
        QTest::newRow("letters before case")
            << int(sAlphaNum) << QStringList {"b", "B", "a", "A"} << QStringList {"a", "A", "b", "B"};
        QTest::newRow("umlauts beside their letter")
            << int(sAlphaNum) << QStringList {"Zahn", "Äpfel", "Birne", "Apfel"}
            << QStringList {"Apfel", "Äpfel", "Birne", "Zahn"};
        // Two-digit years as the program places them: within fifty years back.
        QTest::newRow("two-digit years") << int(sDateTime) << QStringList {"01.01.60", "01.01.99", "01.01.2030"}
                                         << QStringList {"01.01.99", "01.01.2030", "01.01.60"};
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
            list.addTopLevelItem(new QTreeWidgetItem(QStringList {QStringLiteral("-"), text}));
        // The style has to be set before setColumnSort, because that call sorts at once by the
        // current style. It comes as an int so that the data column needs no meta type for the
        // enum.
        list.SortStyle = TSortStyle(style);
        list.setColumnSort(1);
        QCOMPARE(captions(list, 1), sorted);
        // The list has columns 0 and 1, so column 5 does not exist and asking for it must leave
        // the order as it was.
        list.setColumnSort(5);
        QCOMPARE(captions(list, 1), sorted);
    }

    void sortingKeepsCurrentRowAndSelectionSilently()
    {
        TBRVDsgListView list;
        list.AddColumn(QStringLiteral("Name"), 80);
        for (const char *name : {"Cäsar", "Anton", "Berta"})
            list.addTopLevelItem(new QTreeWidgetItem(QStringList {QString::fromUtf8(name)}));
        // Kept as a pointer because the row index changes: Berta moves from row 2 to row 1, yet
        // must stay the current and selected item.
        QTreeWidgetItem *berta = list.topLevelItem(2);
        list.setCurrentItem(berta);
        // The spies are created after setCurrentItem, so its own signals are not counted and any
        // count comes from the sorting.
        QSignalSpy selection(&list, &QTreeWidget::itemSelectionChanged);
        QSignalSpy current(&list, &QTreeWidget::currentItemChanged);
        list.setColumnSort(0);
        QCOMPARE(captions(list, 0), (QStringList {"Anton", "Berta", "Cäsar"}));
        QCOMPARE(list.currentItem(), berta);
        QCOMPARE(list.selectedItems(), QList<QTreeWidgetItem *> {berta});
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
        // Dates become day numbers counted from 30 December 1899, so 31 December 1899 reads as
        // 1.0.
        const auto read = BRVDsgSort::readDateTime(QStringLiteral("31/12/1899"));
        const bool ownFormRead = BRVDsgSort::readDateTime(QStringLiteral("01.01.2024")).has_value();
        // An empty function brings back the list's own reading. This is done before the checks
        // because a failing check returns at once and would leave the test's reader installed for
        // the tests that follow.
        BRVDsgSort::setDateTimeReader({});
        QCOMPARE(read, std::optional<double>(1.0));
        QVERIFY(!ownFormRead);
        QVERIFY(BRVDsgSort::readDateTime(QStringLiteral("01.01.2024")).has_value());
    }

    void unreadableDatesCountAsZero()
    {
        // 1 January 1900 is day 2 and the unreadable text counts as 0, so the text sorts first.
        // Two unreadable texts are both 0 and therefore equal.
        QCOMPARE(BRVDsgSort::compare(sDateTime, QStringLiteral("kein Datum"), QStringLiteral("01.01.1900")), -1);
        QCOMPARE(BRVDsgSort::compare(sDateTime, QStringLiteral("a"), QStringLiteral("b")), 0);
        // Single-digit days and months and a two-digit year are accepted, but a day that the
        // calendar does not have, such as 31 February, is refused.
        QVERIFY(BRVDsgSort::readDateTime(QStringLiteral("5.3.24")).has_value());
        QVERIFY(!BRVDsgSort::readDateTime(QStringLiteral("31.02.2024")).has_value());
    }

    void rowTooltip()
    {
        PersonList f;
        const QTreeWidgetItem *row = f.list->topLevelItem(1);
        // One line per column as title, colon and text; a column with an empty title gives its
        // text alone.
        QCOMPARE(f.list->rowHintText(row), QStringLiteral("Nr.: y\nName: Kramer\nHamburg"));
        // With index drawing on, the first column is left out of the tooltip.
        f.list->setIndexDraw(true);
        QCOMPARE(f.list->rowHintText(row), QStringLiteral("Name: Kramer\nHamburg"));
        QCOMPARE(f.list->rowHintText(nullptr), QString());
        // This row has two texts for three columns. The missing one must add neither a line nor a
        // trailing line break.
        auto *shortRow = new QTreeWidgetItem(QStringList {"w", "Ostermann"});
        f.list->addTopLevelItem(shortRow);
        QCOMPARE(f.list->rowHintText(shortRow), QStringLiteral("Name: Ostermann"));
    }

    void findSubItem()
    {
        PersonList f;
        // Selected beforehand to show that a hit replaces the selection instead of adding to it.
        f.list->topLevelItem(0)->setSelected(true);
        QCOMPARE(f.list->FindSubItem(1, QString(), true), nullptr);
        // "hAMB" finds "Hamburg", so the search ignores case and is content with part of the text.
        QTreeWidgetItem *found = f.list->FindSubItem(1, QStringLiteral("hAMB"), true);
        QCOMPARE(found, f.list->topLevelItem(1));
        QVERIFY(found->isSelected());
        QVERIFY(!f.list->topLevelItem(0)->isSelected());
        QCOMPARE(f.list->FindSubItem(0, QStringLiteral("nobody"), false), nullptr);
        // None of the three searches, with or without a hit, may leave an override cursor behind.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void listViewRowPixels()
    {
        PersonList f;
        f.list->setIndexDraw(true);
        QWidget *rows = f.list->viewport();
        const int middle = TBRVDsgListView::RowHeight / 2;
        // Row offsets are written as 20, so these points rely on rows 20 pixels high. The second
        // row has the alternate tint, the first is white.
        QCOMPARE(pixelAt(rows, QPoint(100, 1 * 20 + middle)), QColor(0xEC, 0xF5, 0xFC));
        QCOMPARE(pixelAt(rows, QPoint(100, middle)), QColor(Qt::white));
        f.list->setCurrentItem(f.list->topLevelItem(2));
        // Taken before the window is activated, so this is the selected colour without focus. At x
        // 280 the point lies in the last column, clear of the short text.
        QCOMPARE(pixelAt(rows, QPoint(280, 2 * 20 + middle)), QColor(0xE1, 0xE1, 0xE1));
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.list->setFocus();
        QTRY_VERIFY(f.list->hasFocus());
        // The same point after the list has gained focus: the selected row changes from grey to
        // the focused colour, 0xF7E6CC in the windows10 table.
        QCOMPARE(pixelAt(rows, QPoint(280, 2 * 20 + middle)), QColor(0xCC, 0xE6, 0xF7));
        // Sampled on the list itself rather than on its viewport, so x 0 is the widget's own left
        // edge.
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
        // Where the letters fall depends on the font, so the Name column is searched instead of
        // one point being sampled. One pixel of the exact colour is enough: dark red in the
        // checked first row, black in the unchecked second.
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
        // Before a style is set the rows are painted black. Setting one afterwards is enough to
        // give the box its colours.
        QCOMPARE(pixelAt(box->viewport(), QPoint(150, 10)), QColor(Qt::black));
        box->setListStyle(dsWindows10);
        QCOMPARE(pixelAt(box->viewport(), QPoint(150, 10)), QColor(Qt::white));
        QCOMPARE(pixelAt(box->viewport(), QPoint(150, 30)), QColor(0xEC, 0xF5, 0xFC));
        // y 19 is the last pixel line of the first row, where the separating line runs in the
        // style's LineColor.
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
        // A widget gets keyboard focus only in an active window, so without this wait the focus
        // checks below could time out.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->BackgroundColor(), QColor(0xEC, 0xF5, 0xFC));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        // Losing focus sets white and does not bring back the 0xF7F7F7 given at the start, so a
        // background set beforehand lasts only until the edit has been focused.
        QCOMPARE(edit->BackgroundColor(), QColor(Qt::white));
    }
};

TEMPULIN_TEST(TestDsgCtrls)
#include "tst_DsgCtrls.moc"
