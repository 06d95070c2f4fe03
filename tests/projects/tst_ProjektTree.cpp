/*
 * Checks how projects and their tasks are read into a tree, moved among their siblings and printed
 * as a report. Rows are written straight into the test database with SQL or small insert helpers,
 * then read back through LoadProjektTree or ProjektReportLines. The move tests compare both the
 * positions that MoveSibling returns and those stored in the table. Two kinds of lock make a move
 * fail at different stages, to show that it is written completely or not at all.
 */
#include "ContactsFixture.h"
#include "FreshDatabaseTest.h"
#include "OverviewFixture.h"
#include "TestRegistry.h"
#include "data/MainConnection.h"
#include "data/TDatabaseError.h"
#include "projects/ProjektReport.h"
#include "projects/ProjektTree.h"
#include "projects/SiblingMove.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// Reduces the tree to its top-level titles, so that order and selection can be compared in one
// step.
QStringList names(const QList<ProjektNode> &nodes)
{
    QStringList result;
    for (const ProjektNode &node : nodes)
        result << node.Projekt.Bezeichnung;
    return result;
}

// A second connection that reads inside an open transaction: the writer gets
// through its statements, but its commit cannot take the file.
class ReaderLock final
{
public:
    explicit ReaderLock(const QString &aFile)
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Reader"));
        connection.setDatabaseName(aFile);
        connection.open();
        QSqlQuery query(connection);
        // In SQLite a plain BEGIN takes no lock yet. The SELECT that follows takes the shared
        // lock, and the open transaction keeps it after the query object is gone.
        query.exec(QStringLiteral("BEGIN"));
        query.exec(QStringLiteral("SELECT COUNT(*) FROM Projekte"));
        query.next();
    }
    ~ReaderLock()
    {
        {
            // The inner block ends the life of the handle and the query before removeDatabase
            // runs; Qt warns about a connection that is still in use otherwise.
            QSqlDatabase connection = QSqlDatabase::database(QStringLiteral("Reader"));
            QSqlQuery(connection).exec(QStringLiteral("ROLLBACK"));
            connection.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("Reader"));
    }
    // The connection has one fixed name, so a copy would close and remove it a second time. For
    // the same reason two of these locks cannot exist side by side.
    Q_DISABLE_COPY_MOVE(ReaderLock)
};

} // namespace

class TestProjektTree : public FreshDatabaseTest
{
    Q_OBJECT

    QString positions(const QString &aTable, const QString &aWhere)
    {
        // Lists the stored positions by rowid, which here is the order of insertion. Ordering by
        // PositionNr instead would hide which row got which number. The condition "1" selects all
        // rows.
        return FDb->value(QStringLiteral("SELECT group_concat(PositionNr, ',') FROM (SELECT PositionNr FROM %1 "
                                         "WHERE %2 ORDER BY rowid)")
                              .arg(aTable, aWhere));
    }

private Q_SLOTS:
    void buildsTheTreeInPositionOrder()
    {
        fillOverview(*FDb);
        const QList<ProjektNode> nodes = LoadProjektTree(QString());
        // NULL sorts first, unreadable text last; both read as position 0.
        QCOMPARE(names(nodes), QStringList({"Intern", "Website", "Neubau Halle", "Dach"}));
        // The position is 0 at both ends of the list, so the number alone does not tell where such
        // a project stands.
        QCOMPARE(nodes.at(0).Projekt.Data.PositionNr, 0);
        QCOMPARE(nodes.at(2).Projekt.Data.PositionNr, 2);
        QCOMPARE(nodes.at(3).Projekt.Data.PositionNr, 0);
        QCOMPARE(nodes.at(0).Projekt.Data.Farbe, QColor(0, 128, 0));
        QCOMPARE(nodes.at(1).Projekt.Data.Farbe, QColor(0, 128, 255)); // blank: the default colour
        QCOMPARE(nodes.at(2).Projekt.Data.Farbe, QColor(255, 0, 0));
        QCOMPARE(nodes.at(3).Projekt.Data.Farbe, QColor(0, 128, 255)); // garbage: the default colour

        const QList<AufgabeRow> &halle = nodes.at(2).Aufgaben;
        QCOMPARE(halle.size(), 3);
        QCOMPARE(halle.at(0).Bezeichnung, QStringLiteral("Bauantrag stellen"));
        QCOMPARE(halle.at(1).Bezeichnung, QStringLiteral("Statik"));
        QCOMPARE(halle.at(2).Bezeichnung, QStringLiteral("Rohbau"));
        // A task counts as done when its date can be read, so neither NULL nor unreadable text
        // marks it as done.
        QVERIFY(halle.at(0).Data.Fertig);
        QVERIFY(!halle.at(1).Data.Fertig); // unreadable date
        QVERIFY(!halle.at(2).Data.Fertig); // NULL
        QCOMPARE(halle.at(0).Data.ProjektID, QStringLiteral("PR000001"));
        QCOMPARE(halle.at(0).Data.AufgabeID, QStringLiteral("AG000002"));
        QVERIFY(nodes.at(1).Aufgaben.at(0).Data.Fertig); // "5.3.24" is a date too
        int shown = 0;
        for (const ProjektNode &node : nodes)
            shown += int(node.Aufgaben.size());
        QCOMPARE(shown, 4); // the three orphans stay hidden
    }

    void filtersByArea_data()
    {
        QTest::addColumn<QString>("bereich");
        QTest::addColumn<QStringList>("projekte");
        QTest::addColumn<int>("aufgaben");
        // An empty key means no filter. It is the one case that shows "Intern", which belongs to
        // no area and so drops out under either area key. The 4 tasks are 3 of "Neubau Halle" and
        // 1 of "Website".
        QTest::newRow("all, with the one without area")
            << QString() << QStringList({"Intern", "Website", "Neubau Halle", "Dach"}) << 4;
        QTest::newRow("Bau") << "BR000001" << QStringList({"Neubau Halle", "Dach"}) << 3;
        QTest::newRow("Büro") << "BR000002" << QStringList({"Website"}) << 1;
        // The key has to be treated as a plain value. Pasted into the SQL text, its OR part would
        // be true for every row and bring back all projects.
        QTest::newRow("quote in the key") << "x' OR '1'='1" << QStringList() << 0;
    }
    void filtersByArea()
    {
        QFETCH(QString, bereich);
        fillOverview(*FDb);
        const QList<ProjektNode> nodes = LoadProjektTree(bereich);
        QTEST(names(nodes), "projekte");
        int shown = 0;
        for (const ProjektNode &node : nodes)
            shown += int(node.Aufgaben.size());
        QTEST(shown, "aufgaben");
    }

    void countTexts()
    {
        // Zero has its own word and one its singular; other counts use the plural.
        QCOMPARE(ProjektCountText(0), QStringLiteral("Keine Projekte vorhanden"));
        QCOMPARE(ProjektCountText(1), QStringLiteral("1 Projekt vorhanden"));
        QCOMPARE(ProjektCountText(12), QStringLiteral("12 Projekte vorhanden"));
    }

    void movesSiblings_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("after");
        // Both lists are indexed by the old order: "after" gives the new position of the sibling
        // that stood at that index. Here the last one gets 2 and the middle one 5.
        QTest::newRow("up: a plain swap") << QList<int>({1, 2, 5}) << 2 << 1 << QList<int>({1, 5, 2});
        QTest::newRow("down: a plain swap") << QList<int>({1, 2, 5}) << 0 << 1 << QList<int>({2, 1, 5});
        // Swapping two equal numbers would change nothing. The zeros first become 0, 1, 2, and
        // swapping the last two then gives 0, 2, 1.
        QTest::newRow("equal: renumbered, then swapped") << QList<int>({0, 0, 0}) << 2 << 1 << QList<int>({0, 2, 1});
        // Only the clash is resolved: 1, 4, 4, 9 becomes 1, 4, 5, 9, so the 9 keeps its value, and
        // the swap gives 1, 5, 4, 9.
        QTest::newRow("equal in the middle") << QList<int>({1, 4, 4, 9}) << 1 << 2 << QList<int>({1, 5, 4, 9});
        // The zeros stand behind 1 and 2 and are raised to 3 and 4 to keep that order. The swap
        // then gives 1, 2, 4, 3.
        QTest::newRow("unreadable behind readable") << QList<int>({1, 2, 0, 0}) << 3 << 2 << QList<int>({1, 2, 4, 3});
    }
    void movesSiblings()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, from);
        QFETCH(int, to);
        QList<SiblingPosition> siblings;
        for (int i = 0; i < before.size(); ++i) {
            // Pads the number to six digits, so index 0 gives AG000001.
            const QString key = QStringLiteral("AG%1").arg(i + 1, 6, 10, QLatin1Char('0'));
            insertAufgabe(*FDb, key, QStringLiteral("PR000001"), QString::number(before.at(i)), QString(), key);
            siblings.append({key, before.at(i)});
        }
        const QList<int> result = MoveSibling(AufgabePositions(), siblings, from, to);
        QTEST(result, "after");
        QStringList stored;
        for (int p : result)
            stored << QString::number(p);
        QCOMPARE(positions(QStringLiteral("Aufgaben"), QStringLiteral("1")), stored.join(QLatin1Char(',')));
        // After a reload the moved row stands where it was put.
        insertProjekt(*FDb, QStringLiteral("PR000001"), QString(), QStringLiteral("1"), QString(), QStringLiteral("P"));
        const QList<AufgabeRow> reloaded = LoadProjektTree(QString()).at(0).Aufgaben;
        QCOMPARE(reloaded.at(to).Data.AufgabeID, siblings.at(from).key);
        QCOMPARE(reloaded.at(from).Data.AufgabeID, siblings.at(to).key);
    }

    void aFailedMoveWritesNothing_data()
    {
        QTest::addColumn<bool>("atCommit");
        QTest::newRow("statement") << false;
        QTest::newRow("commit") << true;
    }
    void aFailedMoveWritesNothing()
    {
        QFETCH(bool, atCommit);
        // Equal positions force a renumbering, so a complete move would store 1,3,2. A move that
        // stopped halfway would leave 1,3,1 or 1,1,2.
        for (const char *row : {"('PR000001', 1)", "('PR000002', 1)", "('PR000003', 1)"})
            FDb->exec(
                QStringLiteral("INSERT INTO Projekte (Projekt_ID, PositionNr) VALUES %1").arg(QLatin1String(row)));
        const QList<SiblingPosition> siblings {{"PR000001", 1}, {"PR000002", 1}, {"PR000003", 1}};
        {
            // Both locks live in this block and are released before the positions are read for the
            // check. Only the one chosen by the data row is created.
            std::unique_ptr<FileLock> writer;
            std::unique_ptr<ReaderLock> reader;
            if (atCommit)
                reader = std::make_unique<ReaderLock>(FDb->file());
            else
                writer = std::make_unique<FileLock>(FDb->file());
            QVERIFY_THROWS_EXCEPTION(TDatabaseError, MoveSibling(ProjektPositions(), siblings, 2, 1));
        }
        QCOMPARE(positions(QStringLiteral("Projekte"), QStringLiteral("1")), QStringLiteral("1,1,1"));
    }

    void aVanishedRowFailsTheMove()
    {
        FDb->exec(QStringLiteral("INSERT INTO Projekte (Projekt_ID, PositionNr) VALUES ('PR000001', 1)"));
        // PR000002 is in the list but not in the table, so its update meets no row. That must
        // count as an error, and the 2 meant for PR000001 must not remain either.
        QVERIFY_THROWS_EXCEPTION(TDatabaseError,
                                 MoveSibling(ProjektPositions(), {{"PR000001", 1}, {"PR000002", 2}}, 0, 1));
        QCOMPARE(FDb->value(QStringLiteral("SELECT PositionNr FROM Projekte")), QStringLiteral("1"));
    }

    void reportLines()
    {
        FDb->exec(QStringLiteral("INSERT INTO Bereiche VALUES ('BR000001', 1, 'Bau', '')"));
        // The second person has a first name but no last name. The report then shows neither,
        // which leaves ", Planbüro" with nothing before the comma.
        FDb->exec(
            QStringLiteral("INSERT INTO Personen (Person_ID, PositionNr, Firma, Vorname, Nachname) VALUES "
                           "('PN000001', 1, 'Bauherr AG', 'Anna', 'Berg'), ('PN000002', 2, 'Planbüro', 'Max', NULL)"));
        // The description has blanks and line breaks at both ends. They are trimmed in the report,
        // while the break between its two lines stays, and the text remains one list entry.
        FDb->exec(
            QStringLiteral("INSERT INTO Projekte VALUES ('PR000001', 'BR000001', 'PN000001', 'PN000002', 1, "
                           "'2024-7', 'clRed', 'Neubau Halle', '60,00', '  \r\nErste Zeile\r\nzweite Zeile \r\n')"));
        // The second task is inserted first, so the expected order can only come from the
        // position.
        insertAufgabe(*FDb, QStringLiteral("AG000002"), QStringLiteral("PR000001"), QStringLiteral("2"), QString(),
                      QStringLiteral("Rohbau"));
        insertAufgabe(*FDb, QStringLiteral("AG000001"), QStringLiteral("PR000001"), QStringLiteral("1"), QString(),
                      QStringLiteral("Bauantrag"));
        // 08:00 to 12:10 less a 30 minute break is 3 h 40 min, and at 60,00 an hour that makes
        // 220,00.
        FDb->exec(QStringLiteral("INSERT INTO Erfassungen VALUES ('ZE000001', 'AG000001', '2024-03-05', '08:00:00', "
                                 "'2024-03-05', '12:10:00', '00:30:00', '')"));
        const QStringList lines = ProjektReportLines(QStringLiteral("PR000001"), QStringLiteral("€"));
        const QStringList expected {
            "Bereich: Bau",
            "",
            "Auftraggeber: Bauherr AG, Anna Berg",
            "Auftragnehmer: , Planbüro",
            "",
            "Projekt-Nummer: 2024-7",
            "",
            "Stundenlohn: 60,00 €",
            "",
            "Erste Zeile\r\nzweite Zeile",
            "",
            "Aufgaben",
            "-",
            "",
            "- Bauantrag",
            "- Rohbau",
            "",
            "Zeit- und Lohnberechnung",
            "-",
            "",
            "Arbeitszeit: 03 h 40 min               Stundenlohn: 60,00 €               Arbeitslohn: 220,00 €"};
        QCOMPARE(lines, expected);
    }

    // The page shows "-" for a rate it cannot read; the printout says the same.
    void reportOfARateThatIsNotANumber()
    {
        insertProjekt(*FDb, QStringLiteral("PR000001"), QString(), QStringLiteral("1"), QString(), QStringLiteral("P"));
        FDb->exec(QStringLiteral("UPDATE Projekte SET Stundenlohn = 'viel'"));
        insertAufgabe(*FDb, QStringLiteral("AG000001"), QStringLiteral("PR000001"), QStringLiteral("1"), QString(),
                      QStringLiteral("Bauantrag"));
        FDb->exec(QStringLiteral("INSERT INTO Erfassungen VALUES ('ZE000001', 'AG000001', '2024-03-05', '08:00:00', "
                                 "'2024-03-05', '12:10:00', '00:30:00', '')"));
        const QStringList lines = ProjektReportLines(QStringLiteral("PR000001"), QStringLiteral("€"));
        // The header line repeats the stored text with the currency; only the sums at the end need
        // a number and fall back to dashes. Index 7 is the rate line in the layout of
        // reportLines().
        QCOMPARE(lines.at(7), QStringLiteral("Stundenlohn: viel €"));
        QCOMPARE(lines.last(),
                 QStringLiteral("Arbeitszeit: 03 h 40 min               Stundenlohn: -               "
                                "Arbeitslohn: -"));
    }

    void reportOfAnEmptyProjectEndsAfterTheDescription()
    {
        insertProjekt(*FDb, QStringLiteral("PR000001"), QString(), QStringLiteral("1"), QString(), QStringLiteral("P"));
        const QStringList lines = ProjektReportLines(QStringLiteral("PR000001"), QStringLiteral("€"));
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.at(2), QStringLiteral("Auftraggeber: , "));
        QCOMPARE(lines.last(), QString());
    }
};

TEMPULIN_TEST(TestProjektTree)
#include "tst_ProjektTree.moc"
