/*
 * Tests the start page in two stages: LadeHomePage reads entries and tasks from the database into
 * a content object, and PaintHomePage draws that object on an image. Each test starts from a reset
 * program state with its own TestDatabase and checks texts, order or colours in the content; two
 * of them also paint it and look for single pixels.
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "app/Unit_HomePage.h"
#include "common/Unit_Var.h"

#include <QImage>
#include <QTest>

namespace {

// Both edges of the area count, so QRect(24, 24, 200, 30) covers x 24 to 223 and y 24 to 53. The
// match is exact: blended pixels at the rim of a letter do not count. The area must lie within the
// image.
bool hasPixel(const QImage &image, const QColor &colour, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

QImage pageImage(int width, int height)
{
    // QImage leaves the pixels uninitialised, so a background colour found later was painted by
    // the page.
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    return image;
}

} // namespace

class TestHomePage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { ResetProgramState(); }

    void emptyDatabaseSaysSoTwice()
    {
        TestDatabase db;
        const HomePageContent content = LadeHomePage();
        QVERIFY(content.Erfassungen.isEmpty());
        QVERIFY(content.Aufgaben.isEmpty());
        QImage page = pageImage(600, 300);
        PaintHomePage(page, content);
        QCOMPARE(page.pixelColor(2, 2), QColor(0xF0, 0xF0, 0xF0));
        QVERIFY(hasPixel(page, QColor(0x10, 0x6E, 0xBE), QRect(24, 24, 200, 30)));
    }

    void latestEntriesNewestDayFirstEarliestStartFirst()
    {
        TestDatabase db;
        // Expected are ZE000006, 7 and 5 from the newer day by start time, then ZE000002 and 1
        // from the day before; the limit of five lines cuts off 09:00 and 12:00.
        const char *rows[][3] = {{"ZE000001", "2024-03-01", "08:00:00"}, {"ZE000002", "2024-03-01", "07:00:00"},
                                 {"ZE000003", "2024-03-01", "12:00:00"}, {"ZE000004", "2024-03-01", "09:00:00"},
                                 {"ZE000005", "2024-03-02", "13:00:00"}, {"ZE000006", "2024-03-02", "08:30:00"},
                                 {"ZE000007", "2024-03-02", "10:00:00"}};
        for (const auto &row : rows)
            db.exec(QStringLiteral("INSERT INTO Erfassungen VALUES ('%1','AG000001','%2','%3','%2','18:00:00',"
                                   "'00:00:00','%1')")
                        .arg(QLatin1String(row[0]), QLatin1String(row[1]), QLatin1String(row[2])));
        // One CR LF pair and one lone LF: each break has to become a single slash in the line.
        db.exec(QStringLiteral("UPDATE Erfassungen SET Taetigkeiten = 'Entwurf' || char(13,10) || 'Satz' || "
                               "char(10) || 'Druck' WHERE Erfassung_ID = 'ZE000006'"));
        const QStringList lines = LadeHomePage().Erfassungen;
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.first(), QStringLiteral("02.03.2024 08:30 - 02.03.2024 18:00  Entwurf/Satz/Druck"));
        QVERIFY(lines.at(1).endsWith(QStringLiteral("ZE000007")));
        QVERIFY(lines.at(2).endsWith(QStringLiteral("ZE000005")));
        QVERIFY(lines.at(3).endsWith(QStringLiteral("ZE000002")));
        QVERIFY(lines.at(4).endsWith(QStringLiteral("ZE000001")));
    }

    void openTasksNewestFirstInTheirProjectColour()
    {
        TestDatabase db;
        db.exec(
            QStringLiteral("INSERT INTO Projekte (Projekt_ID, Bezeichnung, Farbe) VALUES "
                           "('PR000001', 'Rot', 'clRed'), ('PR000002', 'Ohne', ''), ('PR000003', 'Kaputt', '$zz')"));
        db.exec(QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung, Fertig) VALUES "
                               "('AG000001', 'PR000001', 1, 'Eins', NULL), ('AG000002', 'PR000002', 2, 'Zwei', NULL),"
                               "('AG000003', 'PR000003', 3, 'Drei', NULL), ('AG000004', 'PR000009', 4, 'Waise', NULL),"
                               "('AG000005', 'PR000001', 5, 'Fertig', '2024-03-01')"));
        const QList<HomePageTask> tasks = LadeHomePage().Aufgaben;
        QCOMPARE(tasks.size(), 4);
        // Waise names a project that does not exist and is still listed, with an empty project
        // name. Only the task with a date in Fertig is left out.
        QCOMPARE(tasks.at(0).Bezeichnung, QStringLiteral("Waise"));
        QCOMPARE(tasks.at(0).Projektname, QString());
        QCOMPARE(tasks.at(1).Farbe, QColor(0x22, 0x22, 0x22)); // unreadable colour text
        QCOMPARE(tasks.at(2).Farbe, QColor(0x22, 0x22, 0x22)); // no colour
        QCOMPARE(tasks.at(3).Farbe, QColor(Qt::red));

        // The red task is the last in the list, so the image needs the full height; 96 matches the
        // resolution set in pageImage.
        QImage page = pageImage(600, HomePageHeight(LadeHomePage(), 96));
        PaintHomePage(page, LadeHomePage());
        QVERIFY(hasPixel(page, QColor(Qt::red), QRect(24, 0, 100, page.height())));
    }
};

TEMPULIN_TEST(TestHomePage)
#include "tst_HomePage.moc"
