/*
 * Checks how IniFile reads and writes small INI files, comparing against exact bytes on disk. Each
 * test makes its own temporary directory, puts raw bytes in a file with writeAll, goes through
 * IniFile, and then looks at returned values or at the file via readAll. Reading covers encodings,
 * number forms, quotes and defaults. Writing covers what must stay untouched, and what several
 * IniFile objects on one path see of each other's changes.
 */
#include "TestRegistry.h"
#include "common/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray readAll(const QString &path)
{
    // A file that can't be opened gives an empty array, the same as an empty file, so compare
    // against bytes that aren't empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
void writeAll(const QString &path, const QByteArray &bytes)
{
    // WriteOnly drops the old content. The file closes when this function returns, so the bytes
    // are written out before an IniFile opens the path.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsWindows1252AndUtf8()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        // In Windows-1252 the byte 0x80 is the euro sign and 0xFC is ü. Neither forms valid UTF-8
        // where it stands, so the reader can't treat these bytes as UTF-8.
        writeAll(path,
                 QByteArray("[SETTINGS]\r\nCurrency=\x80\r\n[BACKUP]\r\nPath=C:\\B\xfc"
                            "ro\\\r\n"));
        IniFile ini(path);
        // Section and key are asked for in a different case than the file has, so both lookups
        // must ignore case.
        QCOMPARE(ini.readString(QStringLiteral("settings"), QStringLiteral("CURRENCY"), {}), QStringLiteral("€"));
        QCOMPARE(ini.readString(QStringLiteral("BACKUP"), QStringLiteral("Path"), {}), QStringLiteral("C:\\Büro\\"));

        // The same text now comes as UTF-8 with bare line feeds, and has to read back the same.
        writeAll(path, QStringLiteral("[SETTINGS]\nCurrency=€\n").toUtf8());
        QCOMPARE(ini.readString(QStringLiteral("SETTINGS"), QStringLiteral("Currency"), {}), QStringLiteral("€"));
    }

    void integers_data()
    {
        QTest::addColumn<QString>("text");
        // No row's text spells -7, so that result can only be the default handed back for an
        // unreadable value.
        QTest::addColumn<int>("expected"); // default is -7
        QTest::newRow("decimal") << "1000" << 1000;
        QTest::newRow("negative") << "-12" << -12;
        QTest::newRow("blanks around") << "  42 " << 42;
        // Both prefixes mean hexadecimal: $1F is 1 * 16 + 15 = 31, and 0x10 is 16.
        QTest::newRow("dollar hex") << "$1F" << 31;
        QTest::newRow("0x hex") << "0x10" << 16;
        // A sign counts in front of the prefix only: -$10 is -16, while $-10 is unreadable and
        // gives the default.
        QTest::newRow("sign before dollar") << "-$10" << -16;
        QTest::newRow("sign after dollar") << "$-10" << -7;
        QTest::newRow("garbage") << "abc" << -7;
        QTest::newRow("trailing garbage") << "12px" << -7;
        QTest::newRow("empty") << "" << -7;
        // The value is above 2147483647, the largest 32-bit int, and must give the default, not a
        // wrapped number.
        QTest::newRow("overflow") << "99999999999" << -7;
        QTest::newRow("double sign") << "--3" << -7;
    }
    void integers()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        writeAll(path, ("[WINDOW]\r\nLeft=" + text + "\r\n").toUtf8());
        QCOMPARE(IniFile(path).readInteger(QStringLiteral("WINDOW"), QStringLiteral("Left"), -7), expected);
    }

    void booleansAreAnyNonZeroInteger()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        writeAll(path, "[P]\nA=1\nB=0\nC=5\nD=true\n");
        IniFile ini(path);
        // For A, B and C the default is the opposite of the expected value, so falling back to it
        // would fail the test.
        QCOMPARE(ini.readBool(QStringLiteral("P"), QStringLiteral("A"), false), true);
        QCOMPARE(ini.readBool(QStringLiteral("P"), QStringLiteral("B"), true), false);
        QCOMPARE(ini.readBool(QStringLiteral("P"), QStringLiteral("C"), false), true);
        QCOMPARE(ini.readBool(QStringLiteral("P"), QStringLiteral("D"), false), false); // not an integer
        QCOMPARE(ini.readBool(QStringLiteral("P"), QStringLiteral("Missing"), true), true);
    }

    void writeChangesOneKeyAndKeepsEveryOtherLine()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        // The start has a comment, a lower-case key, a blank line between sections and a line
        // without an equals sign, all of which a rewrite could easily lose.
        writeAll(path,
                 "; comment\r\n[WINDOW]\r\nleft=5\r\nTop=6\r\n\r\n[SPLITTER]\r\nProjekte=321\r\ngarbage line\r\n");
        IniFile ini(path);
        // The key is found despite its case and takes the caller's spelling, so left=5 becomes
        // Left=10. The section line keeps the spelling it has in the file.
        QVERIFY(ini.writeInteger(QStringLiteral("Window"), QStringLiteral("Left"), 10));
        // A new key goes after the section's last entry and before the blank line, so Width
        // follows Top=6.
        QVERIFY(ini.writeInteger(QStringLiteral("WINDOW"), QStringLiteral("Width"), 1000));
        // A section that doesn't exist yet is added at the end after a blank line. The euro sign
        // is written as its three UTF-8 bytes E2 82 AC.
        QVERIFY(ini.writeString(QStringLiteral("SETTINGS"), QStringLiteral("Currency"), QStringLiteral("€")));
        QCOMPARE(readAll(path),
                 QByteArray("; comment\r\n[WINDOW]\r\nLeft=10\r\nTop=6\r\nWidth=1000\r\n\r\n[SPLITTER]\r\n"
                            "Projekte=321\r\ngarbage line\r\n\r\n[SETTINGS]\r\nCurrency=\xe2\x82\xac\r\n"));

        // The same keys in one replacement give the same file.
        const QString batch = dir.filePath(QStringLiteral("b.ini"));
        writeAll(batch,
                 "; comment\r\n[WINDOW]\r\nleft=5\r\nTop=6\r\n\r\n[SPLITTER]\r\nProjekte=321\r\ngarbage line\r\n");
        QVERIFY(IniFile(batch).writeEntries(
            {{QStringLiteral("Window"), QStringLiteral("Left"), QStringLiteral("10")},
             {QStringLiteral("WINDOW"), QStringLiteral("Width"), QStringLiteral("1000")},
             {QStringLiteral("SETTINGS"), QStringLiteral("Currency"), QStringLiteral("€")}}));
        QCOMPARE(readAll(batch), readAll(path));
    }

    // Reading once sees one state of the file; its writes still start from the
    // file as it is, and the reads after them see it.
    void readingOnceKeepsOneStateOfTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        writeAll(path, "[A]\nX=1\nY=2\n");
        IniFile once(path, IniFile::Reads::Once);
        // This first read fixes the state: after the file changes to Y=6, the object still answers
        // Y=2, while a new IniFile sees 6.
        QCOMPARE(once.readInteger(QStringLiteral("A"), QStringLiteral("X"), 0), 1);
        writeAll(path, "[A]\nX=5\nY=6\n");
        QCOMPARE(once.readInteger(QStringLiteral("A"), QStringLiteral("Y"), 0), 2);
        QCOMPARE(IniFile(path).readInteger(QStringLiteral("A"), QStringLiteral("Y"), 0), 6);
        // The write must build on the file's current content. X then reads as 5, not the 1 seen
        // earlier, and Z=7 stands beside it.
        QVERIFY(once.writeInteger(QStringLiteral("A"), QStringLiteral("Z"), 7));
        QCOMPARE(once.readInteger(QStringLiteral("A"), QStringLiteral("X"), 0), 5);
        QCOMPARE(once.readInteger(QStringLiteral("A"), QStringLiteral("Z"), 0), 7);
    }

    void keysOfOthersWrittenInBetweenSurvive()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        // Both objects are made before the file exists, and the first write creates it. If
        // mainWindow wrote back content remembered from its first write, its second one would
        // erase Projekte=250.
        IniFile mainWindow(path);
        IniFile frame(path);
        QVERIFY(mainWindow.writeInteger(QStringLiteral("WINDOW"), QStringLiteral("Left"), 1));
        QVERIFY(frame.writeInteger(QStringLiteral("SPLITTER"), QStringLiteral("Projekte"), 250));
        QVERIFY(mainWindow.writeInteger(QStringLiteral("WINDOW"), QStringLiteral("Top"), 2));
        QCOMPARE(mainWindow.readInteger(QStringLiteral("SPLITTER"), QStringLiteral("Projekte"), 0), 250);
    }

    void quotedValuesAndMissingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        // The quotes are dropped on reading, but the blank before the closing quote belongs to the
        // value.
        writeAll(path, "[B]\nPath=\"C:\\Daten \"\n");
        QCOMPARE(IniFile(path).readString(QStringLiteral("B"), QStringLiteral("Path"), {}),
                 QStringLiteral("C:\\Daten "));
        QCOMPARE(IniFile(dir.filePath(QStringLiteral("none.ini")))
                     .readString(QStringLiteral("B"), QStringLiteral("Path"), QStringLiteral("x")),
                 QStringLiteral("x"));
    }
};

TEMPULIN_TEST(TestIniFile)
#include "tst_IniFile.moc"
