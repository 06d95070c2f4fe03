/*
 * Checks how the settings file becomes program state and how that state goes back into the file.
 * ReadProgramSettings fills globals such as CurrencySymbol and RoundTime and returns the window
 * placement for a given screen size; WriteSettings takes a placement and stores it together with
 * those globals. Both work on the file named by IniFilePath, so a test builds its AppFixture, sets
 * that path and only then calls them. The cases cover a missing file, values outside their range,
 * the notice about a missing printer and the round trip through the file.
 */
#include "AppFixture.h"
#include "TestRegistry.h"
#include "app/Unit_Startup.h"
#include "common/IniFile.h"
#include "common/Unit_Settings.h"
#include "common/Unit_Var.h"
#include "evaluation/PrinterChoice.h"

#include <QFile>
#include <QTest>

class TestSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstStartGivesDefaults()
    {
        AppFixture f;
        IniFilePath = f.iniPath();
        const WindowPlacement p = ReadProgramSettings(QSize(1920, 1080));
        QCOMPARE(p.maximized, false);
        // Without a stored position the window is centred at 1000 x 700: (1920 - 1000) / 2 = 460
        // and (1080 - 700) / 2 = 190.
        QCOMPARE(QRect(p.left, p.top, p.Width, p.Height), QRect(460, 190, 1000, 700));
        QCOMPARE(ShowWelcome, true);
        QCOMPARE(DBPathDefault, true);
        QCOMPARE(CurrencySymbol, QStringLiteral("€"));
        QCOMPARE(RoundTime, 0);
        QCOMPARE(CloseToTray, false);
        QCOMPARE(AbsenceMinutes, 15);
        QCOMPARE(PrinterIndex, 1); // the system's current printer
        QVERIFY(f.platform.messages().isEmpty());
    }

    // Rows that leave a value out expect its default: the euro sign, rounding 0, the centred
    // position 460/190 and 15 minutes.
    void valuesAndTheirRules_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<int>("roundTime");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<int>("absenceMinutes");
        // The byte 0x80 is the euro sign in code page 1252 and not valid UTF-8 on its own, so the
        // reader has to cope with files in the older encoding.
        QTest::newRow("cp1252 euro, rounding 2")
            << QByteArray("[SETTINGS]\r\nCurrency=\x80\r\nRoundTime=2\r\n") << "€" << 2 << QPoint(460, 190) << 15;
        QTest::newRow("blank currency") << QByteArray("[SETTINGS]\nCurrency=   \nRoundTime=1\n") << "€" << 1
                                        << QPoint(460, 190) << 15;
        // Rounding 3 and -1 fall back to 0 and are not moved to the nearest accepted value.
        QTest::newRow("rounding 3") << QByteArray("[SETTINGS]\nCurrency=CHF\nRoundTime=3\n") << "CHF" << 0
                                    << QPoint(460, 190) << 15;
        QTest::newRow("rounding -1") << QByteArray("[SETTINGS]\nRoundTime=-1\n") << "€" << 0 << QPoint(460, 190) << 15;
        // A negative coordinate becomes 0, so the window sits at the screen's edge; it does not
        // return to the centred 460/190.
        QTest::newRow("off-screen left/top")
            << QByteArray("[WINDOW]\nLeft=-300\nTop=-1\n") << "€" << 0 << QPoint(0, 0) << 15;
        // Control bytes, an unclosed section header, a line without a key and text after a header
        // must all be passed over without touching the defaults.
        QTest::newRow("garbage lines") << QByteArray("\x01\x02 garbage\n[WINDOW\nLeft=abc\n=5\n[SETTINGS]x\n") << "€"
                                       << 0 << QPoint(460, 190) << 15;
        // Zero is a value of its own here and must not be mistaken for a missing entry, which
        // would give 15.
        QTest::newRow("absence never asked")
            << QByteArray("[SETTINGS]\nAbsenceMinutes=0\n") << "€" << 0 << QPoint(460, 190) << 0;
        QTest::newRow("absence after 45 minutes")
            << QByteArray("[SETTINGS]\nAbsenceMinutes=45\n") << "€" << 0 << QPoint(460, 190) << 45;
        QTest::newRow("absence negative")
            << QByteArray("[SETTINGS]\nAbsenceMinutes=-5\n") << "€" << 0 << QPoint(460, 190) << 15;
        QTest::newRow("absence too large")
            << QByteArray("[SETTINGS]\nAbsenceMinutes=1000\n") << "€" << 0 << QPoint(460, 190) << 15;
        // Text has to give 15; a plain conversion to a number would yield 0, which means never
        // asking.
        QTest::newRow("absence not a number")
            << QByteArray("[SETTINGS]\nAbsenceMinutes=oft\n") << "€" << 0 << QPoint(460, 190) << 15;
    }
    void valuesAndTheirRules()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, currency);
        QFETCH(int, roundTime);
        QFETCH(QPoint, topLeft);
        QFETCH(int, absenceMinutes);
        AppFixture f;
        f.writeIni(ini);
        IniFilePath = f.iniPath();
        const WindowPlacement p = ReadProgramSettings(QSize(1920, 1080));
        QCOMPARE(CurrencySymbol, currency);
        QCOMPARE(RoundTime, roundTime);
        QCOMPARE(QPoint(p.left, p.top), topLeft);
        QCOMPARE(AbsenceMinutes, absenceMinutes);
    }

    // Two reads in one fixture: with nothing stored the index becomes -1 and the message appears,
    // while a stored index is taken as it is although the printer list is empty.
    void noPrinterShowsTheMessageAndReadsMinusOne()
    {
        AppFixture f;
        f.platform.printers.clear();
        f.platform.defaultPrinter = -1;
        IniFilePath = f.iniPath();
        ReadProgramSettings(QSize(1000, 800));
        QCOMPARE(PrinterIndex, -1);
        const RecordedCall shown = f.platform.lastMessage();
        QCOMPARE(shown.kind, QStringLiteral("messageBox"));
        QCOMPARE(shown.caption, QStringLiteral("Information"));
        QVERIFY(shown.text.startsWith(QStringLiteral("Es wurde kein Drucker gefunden! Ohne Drucker")));
        QVERIFY(shown.text.contains(QStringLiteral("auftreten.\n\nBitte öffnen Sie")));

        f.writeIni("[PRINTER]\nIndex=3\n");
        ReadProgramSettings(QSize(1000, 800));
        QCOMPARE(PrinterIndex, 3);
    }

    // The message comes once per printer-less state; the file remembers it between runs.
    void noPrinterMessageOncePerPrinterlessState_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("printers");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("remembered");
        // The file as a run leaves it after it has shown the message.
        const QByteArray shown("[PRINTER]\nNoPrinterNotice=1\n");
        const QStringList none;
        const QStringList one {QStringLiteral("PDF")};
        QTest::newRow("no printer, first start") << QByteArray() << none << 1 << true;
        QTest::newRow("no printer, next start") << shown << none << 0 << true;
        // A printer clears the mark, which is what lets the message come again when the printer
        // disappears later, as in the next row.
        QTest::newRow("a printer appeared") << shown << one << 0 << false;
        QTest::newRow("printer gone again") << QByteArray("[PRINTER]\nNoPrinterNotice=0\n") << none << 1 << true;
        QTest::newRow("printer as before") << QByteArray() << one << 0 << false;
    }
    void noPrinterMessageOncePerPrinterlessState()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, printers);
        QFETCH(int, messages);
        QFETCH(bool, remembered);
        AppFixture f;
        f.platform.printers = printers;
        f.writeIni(ini);
        IniFilePath = f.iniPath();
        ReadProgramSettings(QSize(1000, 800));
        // Opening the preview later in the same run does not say it again.
        PrinterChoice::ShowPrinterName(PrinterIndex);
        QCOMPARE(f.platform.count(QStringLiteral("messageBox")), messages);
        // Writing as at the end of a run puts the mark where the next start will look for it.
        WriteSettings(WindowPlacement {false, 0, 0, 1000, 700});
        const IniFile file(f.iniPath());
        // The fallback is the opposite of the expected value, so the key must really be in the
        // file, also where it is false.
        QCOMPARE(file.readBool(QStringLiteral("PRINTER"), QStringLiteral("NoPrinterNotice"), !remembered), remembered);
    }

    void writeThenReadRoundTrips()
    {
        AppFixture f;
        IniFilePath = f.iniPath();
        // Entries that belong to other parts of the program; WriteSettings must leave them as they
        // are.
        f.writeIni("[SPLITTER]\nAufgaben=170\n[PREVIEW]\nWidth=900\n");
        ShowWelcome = false;
        LastTrackingTaskID = QStringLiteral("AG000007");
        DBPathDefault = false;
        DBPathOther = QStringLiteral("/srv/daten");
        BackupPath = QStringLiteral("/srv/sicherung/");
        BackupDate = QStringLiteral("01.03.2024 08:05");
        CurrencySymbol = QStringLiteral("€");
        RoundTime = 2;
        AbsenceMinutes = 0;
        PrinterIndex = 0;
        // Four different numbers, so that two swapped fields would be noticed.
        WriteSettings(WindowPlacement {false, 11, 12, 1013, 714});

        // Clears the globals; without this the checks below would pass on the values set above
        // even if nothing had been read.
        ResetProgramState();
        IniFilePath = f.iniPath();
        const WindowPlacement p = ReadProgramSettings(QSize(1920, 1080));
        QCOMPARE(QRect(p.left, p.top, p.Width, p.Height), QRect(11, 12, 1013, 714));
        QCOMPARE(ShowWelcome, false);
        QCOMPARE(LastTrackingTaskID, QStringLiteral("AG000007"));
        QCOMPARE(DBPathDefault, false);
        QCOMPARE(DBPathOther, QStringLiteral("/srv/daten"));
        QCOMPARE(BackupPath, QStringLiteral("/srv/sicherung/"));
        QCOMPARE(BackupDate, QStringLiteral("01.03.2024 08:05"));
        QCOMPARE(RoundTime, 2);
        QCOMPARE(AbsenceMinutes, 0);
        QCOMPARE(PrinterIndex, 0);
        const IniFile ini(f.iniPath());
        QCOMPARE(ini.readInteger(QStringLiteral("SPLITTER"), QStringLiteral("Aufgaben"), 0), 170);
        QCOMPARE(ini.readInteger(QStringLiteral("PREVIEW"), QStringLiteral("Width"), 0), 900);
    }

    void maximisedKeepsTheLastNormalPlacement()
    {
        AppFixture f;
        f.writeIni({});
        IniFilePath = f.iniPath();
        WriteSettings(WindowPlacement {false, 30, 40, 1100, 750});
        // While maximised, the window's size is that of the screen. Storing 0, 0, 1920, 1080 would
        // lose the size to return to, so this write may change the maximised mark but not the 30,
        // 40, 1100, 750 from before.
        WriteSettings(WindowPlacement {true, 0, 0, 1920, 1080});
        const WindowPlacement p = ReadProgramSettings(QSize(1920, 1080));
        QVERIFY(p.maximized);
        QCOMPARE(QRect(p.left, p.top, p.Width, p.Height), QRect(30, 40, 1100, 750));
    }
};

TEMPULIN_TEST(TestSettings)
#include "tst_Settings.moc"
