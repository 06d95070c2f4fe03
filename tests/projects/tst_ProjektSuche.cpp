/*
 * Checks the project search on a small two-level model, with projects at the top and their tasks
 * below. FindNextRow and RowAt share one numbering, in which a project is followed by its tasks
 * before the next project comes. A caller feeds the last hit back in to get the next one, starting
 * from -1.
 */
#include "TestRegistry.h"
#include "projects/ProjektSuche.h"

#include <QStandardItemModel>
#include <QTest>

namespace {

// Row numbers: 0 Neubau Halle, 1 Bauantrag stellen, 2 Rohbau, 3 Website,
// 4 Entwurf, 5 Umbau.
void fill(QStandardItemModel &model)
{
    // A task's number depends on the order of the rows appended here, so a new item shifts the
    // expected hits in both tests.
    auto *halle = new QStandardItem(QStringLiteral("Neubau Halle"));
    halle->appendRow(new QStandardItem(QStringLiteral("Bauantrag stellen")));
    halle->appendRow(new QStandardItem(QStringLiteral("Rohbau")));
    auto *website = new QStandardItem(QStringLiteral("Website"));
    website->appendRow(new QStandardItem(QStringLiteral("Entwurf")));
    model.appendRow(halle);
    model.appendRow(website);
    model.appendRow(new QStandardItem(QStringLiteral("Umbau")));
}

} // namespace

class TestProjektSuche : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findsInRowOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bereich");
        QTest::addColumn<bool>("genau");
        QTest::addColumn<QList<int>>("hits");
        QTest::newRow("all, part") << "bau" << int(sbAlles) << false << QList<int>({0, 1, 2, 5});
        QTest::newRow("projects only") << "BAU" << int(sbProjekte) << false << QList<int>({0, 5});
        QTest::newRow("tasks only") << "Bau" << int(sbAufgaben) << false << QList<int>({1, 2});
        // The search text is trimmed before it is compared, even for an exact match.
        QTest::newRow("exact, case ignored") << "  neubau halle " << int(sbAlles) << true << QList<int>({0});
        QTest::newRow("exact, a part is no match") << "neubau" << int(sbAlles) << true << QList<int>();
        // Blank text finds nothing, although an empty string is part of any title.
        QTest::newRow("blank text") << "   " << int(sbAlles) << false << QList<int>();
        QTest::newRow("exact, upper case") << "ENTWURF" << int(sbAlles) << true << QList<int>({4});
    }
    void findsInRowOrder()
    {
        QStandardItemModel model;
        fill(model);
        QFETCH(QString, text);
        QFETCH(int, bereich);
        QFETCH(bool, genau);
        const SuchOptionen optionen {text, SuchBereich(bereich), genau};
        QList<int> hits;
        // The search begins behind the last hit and a negative result ends it. For "bau" the loop
        // yields 0, 1, 2, 5 and then stops.
        for (int last = -1; (last = FindNextRow(model, optionen, last)) >= 0;)
            hits << last;
        QTEST(hits, "hits");
    }

    void rowsByNumber()
    {
        QStandardItemModel model;
        fill(model);
        const QStringList expected {"Neubau Halle", "Bauantrag stellen", "Rohbau", "Website", "Entwurf", "Umbau"};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(RowAt(model, i).data().toString(), expected.at(i));
        // Numbers outside 0 to 5 give an invalid index.
        QVERIFY(!RowAt(model, 6).isValid());
        QVERIFY(!RowAt(model, -1).isValid());
    }
};

TEMPULIN_TEST(TestProjektSuche)
#include "tst_ProjektSuche.moc"
