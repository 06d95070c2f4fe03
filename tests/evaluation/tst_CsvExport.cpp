/*
 * Fixes the behaviour of the CSV export: the exact bytes, the errors, the question after writing
 * and the choice of the file name. Each test gets a new temporary folder and a ScriptedPlatform
 * installed through setPlatform; answers are queued before the call under test and the recorded
 * calls are read after it. The byte format is spelled out only in the BuildCsvFile tests, and the
 * ExportCSV test compares the written file with what BuildCsvFile returns. A slot ending in _data
 * supplies the rows for the slot of the same name.
 */
#include "TestRegistry.h"
#include "evaluation/CsvExport.h"
#include "platform/ScriptedPlatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Six captions, but the rows below hold five texts: the first, empty caption stands over the
// running number that the export puts in front of each row.
const QStringList Captions {"", "Start", "Ende", "Pause", "Zeit", "Tätigkeiten"};

CsvTable timeEntries()
{
    // The last texts carry the hard cases: a semicolon within a field, a euro sign, double quotes,
    // and an emoji that Windows-1252 cannot hold.
    return {Captions,
            {{"01.03.2024 08:00", "01.03.2024 16:15", "00:30", "07 h 45 min", "Größe; Preis 12 €"},
             {"02.03.2024 09:00", "02.03.2024 10:00", "00:00", "01 h 00 min", "Sagte \"ja\" 😀"}}};
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> folder;
    ScriptedPlatform scripted;
    QString path(const QString &name) const { return folder->filePath(name); }

private Q_SLOTS:
    void init()
    {
        // The previous folder is deleted with its files when the new one takes its place, so no
        // test finds files of an earlier one.
        folder = std::make_unique<QTemporaryDir>();
        // A new object drops recorded calls and unused answers. The member stays at the same
        // address, so the pointer given to setPlatform refers to it for the whole test.
        scripted = ScriptedPlatform();
        setPlatform(&scripted);
    }
    void cleanup() { setPlatform(nullptr); }

    void fileIsWindows1252WithQuotedFieldsAndCrLf()
    {
        const QStringList header {"Tempulinen", "Entwurf „Startseite“", "Fällig: 31.03.2024", "Erledigt: nein"};
        // An empty field line follows the first header line and another one closes the header
        // block. Bytes such as \x84, \xE4 and \x80 are the Windows-1252 codes of the low quote, ä
        // and €. The literal is split after \xDF because the following "e" would otherwise be read
        // as a further hex digit. Inner quotes are doubled, and the emoji becomes a single "?"
        // although it takes two UTF-16 units.
        const QByteArray expected
            = "\"Tempulinen\"\r\n"
              "\"\"\r\n"
              "\"Entwurf \x84Startseite\x93\"\r\n"
              "\"F\xE4llig: 31.03.2024\"\r\n"
              "\"Erledigt: nein\"\r\n"
              "\"\"\r\n"
              "\"\";\"Start\";\"Ende\";\"Pause\";\"Zeit\";\"T\xE4tigkeiten\"\r\n"
              "\"1\";\"01.03.2024 08:00\";\"01.03.2024 16:15\";\"00:30\";\"07 h 45 min\";\"Gr\xF6\xDF"
              "e; Preis 12 \x80\"\r\n"
              "\"2\";\"02.03.2024 09:00\";\"02.03.2024 10:00\";\"00:00\";\"01 h 00 min\";\"Sagte \"\"ja\"\" ?\"\r\n";
        QCOMPARE(BuildCsvFile(header, timeEntries()), expected);
    }

    void headerBlockWithoutRows_data()
    {
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray captions = "\"\";\"Start\";\"Ende\";\"Pause\";\"Zeit\";\"T\xE4tigkeiten\"\r\n";
        // With a heading alone, the empty line after it and the one closing the block stand
        // together. Without any header line only the closing one is left.
        QTest::newRow("heading only") << QStringList {"Tempulinen"}
                                      << QByteArray("\"Tempulinen\"\r\n\"\"\r\n\"\"\r\n") + captions;
        QTest::newRow("no header lines") << QStringList() << QByteArray("\"\"\r\n") + captions;
    }
    void headerBlockWithoutRows()
    {
        QFETCH(QStringList, header);
        QFETCH(QByteArray, expected);
        QCOMPARE(BuildCsvFile(header, CsvTable {Captions, {}}), expected);
    }

    void rowWithTooFewTextsIsAnError()
    {
        // The six captions call for five texts beside the running number; three raise an error
        // instead of giving a short or padded line.
        QVERIFY_THROWS_EXCEPTION(CsvExportError, BuildCsvFile({"x"}, CsvTable {Captions, {{"nur", "drei", "Texte"}}}));
    }

    void exportWritesThenOffersToOpen_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("opened");
        QTest::newRow("yes") << int(mrYes) << 1;
        QTest::newRow("no") << int(mrNo) << 0;
    }
    void exportWritesThenOffersToOpen()
    {
        QFETCH(int, answer);
        QFETCH(int, opened);
        const QString file = path("Tempulinen.csv");
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // 5000 bytes are more than the export writes, so if the old file were not cut to length
        // its tail would make the comparison below fail.
        old.write(QByteArray(5000, 'x'));
        old.close();
        // The question is asked inside ExportCSV, so its answer has to be queued before the call.
        scripted.answerNextMessage(answer);
        const QStringList header {"Tempulinen"};
        const CsvTable table = timeEntries();
        ExportCSV(file, &header, &table);
        QCOMPARE(readAll(file), BuildCsvFile(header, table));
        const RecordedCall question = scripted.lastMessage();
        QCOMPARE(question.text,
                 QStringLiteral("Die Daten wurden als CSV-Datei gespeichert. Soll die Datei jetzt geöffnet werden?"));
        QCOMPARE(question.type, int(mtInformation));
        QCOMPARE(question.buttons, unsigned(mbYes | mbNo));
        QCOMPARE(scripted.count("openFile"), opened);
    }

    void absentInputWritesNothing()
    {
        const QStringList header {"Tempulinen"};
        const CsvTable table = timeEntries();
        // A null header or table ends the export quietly, with neither a file nor a call to the
        // platform. An empty header list is a different case and still gives a header block.
        ExportCSV(path("a.csv"), nullptr, &table);
        ExportCSV(path("b.csv"), &header, nullptr);
        QVERIFY(!QFile::exists(path("a.csv")));
        QVERIFY(!QFile::exists(path("b.csv")));
        QVERIFY(scripted.calls.isEmpty());
    }

    void unwritableFileAsksNothing()
    {
        const QStringList header {"Tempulinen"};
        const CsvTable table = timeEntries();
        // QFile does not create missing folders, so opening a file in "fehlt" fails. The exception
        // comes before the question, so nobody is asked to open a file that was not written.
        QVERIFY_THROWS_EXCEPTION(CsvExportError, ExportCSV(path("fehlt/x.csv"), &header, &table));
        QVERIFY(scripted.messages().isEmpty());
    }

    void fileChoice_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // ".csv" is appended unless the name already ends in it, in upper or lower case. Another
        // extension is kept as part of the name, so "daten.txt" becomes "daten.txt.csv".
        QTest::newRow("no extension") << "daten"
                                      << "daten.csv";
        QTest::newRow("upper case") << "daten.CSV"
                                    << "daten.CSV";
        QTest::newRow("other extension") << "daten.txt"
                                         << "daten.txt.csv";
    }
    void fileChoice()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        scripted.answerNextFileDialog(path(typed));
        QCOMPARE(ChooseCsvExportFile(), std::optional<QString>(path(expected)));
        QCOMPARE(scripted.lastFileRequest.caption, QStringLiteral("Daten exportieren..."));
        QCOMPARE(scripted.lastFileRequest.fileName, QStringLiteral("Tempulinen.csv"));
        QCOMPARE(scripted.lastFileRequest.filter, QStringLiteral("CSV-Format (*.csv)"));
    }

    void existingFileNeedsYes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("yes") << int(mrYes) << true;
        QTest::newRow("no") << int(mrNo) << false;
    }
    void existingFileNeedsYes()
    {
        QFETCH(int, answer);
        QFETCH(bool, chosen);
        // The temporary QFile closes at the end of the statement and leaves an empty daten.csv
        // behind. The dialog then answers "daten" without extension, so the question only comes if
        // the completed name is the one looked up. Answering no gives an empty optional.
        QFile(path("daten.csv")).open(QIODevice::WriteOnly);
        scripted.answerNextFileDialog(path("daten"));
        scripted.answerNextMessage(answer);
        QCOMPARE(ChooseCsvExportFile().has_value(), chosen);
        const RecordedCall question = scripted.lastMessage();
        QCOMPARE(question.text,
                 QStringLiteral("Es existiert bereits eine Datei unter diesem Namen! "
                                "Soll diese Datei überschrieben werden?"));
        QCOMPARE(question.type, int(mtWarning));
        QCOMPARE(question.buttons, unsigned(mbYes | mbNo));
    }
};

TEMPULIN_TEST(TestCsvExport)
#include "tst_CsvExport.moc"
