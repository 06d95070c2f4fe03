/*
 * Writes two time entries into a test database, exports March 2024 as an iCalendar file in the
 * zone Europe/Berlin and checks both the raw bytes and the unfolded text.
 */
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "data/MainConnection.h"
#include "transfer/CalendarExport.h"

#include <QTest>

class TestCalendarExport : public FreshDatabaseTest
{
    Q_OBJECT

private Q_SLOTS:
    void writesEntriesOfThePeriodInLocalTime()
    {
        FDb->exec("INSERT INTO Projekte VALUES ('PR000001','','','',1,'','','Website','','')");
        FDb->exec("INSERT INTO Aufgaben VALUES ('AG000001','PR000001',1,'Entwurf, Teil 1','',NULL,NULL)");
        // Starts before and ends after the clock change of 31 March, and its 60 x make the
        // description too long for one line, so folding has to happen.
        FDb->exec("INSERT INTO Erfassungen VALUES ('ZE000001','AG000001','2024-03-30','23:00:00','2024-03-31',"
                  "'06:00:00','00:00:00','Nachts; mit Ümlauten\r\nzweite Zeile "
                  + QString(60, 'x') + "')");
        // Starts in April, outside the exported period, so one VEVENT is expected below.
        FDb->exec("INSERT INTO Erfassungen VALUES ('ZE000002','AG000001','2024-04-02','09:00:00','2024-04-02',"
                  "'10:00:00','00:00:00','')");
        const QByteArray file
            = ExportCalendar(MainConnection(), QDate(2024, 3, 1), QDate(2024, 3, 31), QTimeZone("Europe/Berlin"));
        for (const QByteArray &line : file.split('\n'))
            QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
        QVERIFY(file.endsWith("END:VCALENDAR\r\n"));
        // Decoding comes before unfolding, so a fold between the two bytes of Ü would leave broken
        // characters and the DESCRIPTION check would fail.
        const QString text = QString::fromUtf8(file).replace("\r\n ", ""); // unfolded
        const QStringList lines = text.split("\r\n");
        QCOMPARE(lines.count("BEGIN:VEVENT"), 1);
        for (const QString &expected :
             QStringList {"DTSTART;TZID=Europe/Berlin:20240330T230000", "DTEND;TZID=Europe/Berlin:20240331T060000",
                          "SUMMARY:Website: Entwurf\\, Teil 1", "UID:ZE000001@tempulin",
                          "DESCRIPTION:Nachts\\; mit Ümlauten\\nzweite Zeile " + QString(60, 'x'), "TZID:Europe/Berlin",
                          // the change to summer time in the night of the entry
                          "DTSTART:20240331T020000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200"})
            QVERIFY2(text.contains(expected + "\r\n"), qPrintable(expected));
    }
};

TEMPULIN_TEST(TestCalendarExport)
#include "tst_CalendarExport.moc"
