/*
 * Checks that a full export as JSON can be read back and written into a database without loss.
 * seed() fills the six tables, exportedFile() saves the export to a file, and the tests then
 * replace the database and pass the file through ReadImportFile and WriteImport. An empty target
 * gets the same rows with the same keys, a target with data of its own gets the entries under new
 * keys, and a cancelled import leaves the target empty.
 */
#include "FreshDatabaseTest.h"
#include "TestRegistry.h"
#include "data/MainConnection.h"
#include "transfer/FullExport.h"
#include "transfer/ImportFile.h"
#include "transfer/ImportWriter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList Tables = {"Personen", "Bereiche", "Projekte", "Dokumente", "Aufgaben", "Erfassungen"};

// Every row of the six tables with each value's storage class, so that a
// NULL, a number and a text of the same digits stay apart.
QStringList dump()
{
    QStringList rows;
    for (const QString &table : Tables) {
        QSqlQuery query(MainConnection());
        // Sorted by the first column, the key, so two dumps compare equal whatever order the rows
        // were inserted in.
        query.exec("SELECT * FROM " + table + " ORDER BY 1");
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant value = query.value(i);
                values << (value.isNull() ? "NULL" : QString(value.metaType().name()) + ":" + value.toString());
            }
            rows << table + "|" + values.join("|");
        }
    }
    return rows;
}

// The keys have gaps, such as AG000004 and AG000009, so an import that numbered the rows afresh
// would show up in the dump. ZE000012 lies earlier in time than ZE000010, which tells order by
// time from order by key.
void seed(TestDatabase &db)
{
    db.exec("INSERT INTO Personen VALUES ('PN000002',3,2,'Nord GmbH','Frau','Dr.','Ute','Ömer','Weg 1','12345','Ort',"
            "'','Deutschland','0123','','ute@example.org','','Zeile 1\r\nZeile 2')");
    db.exec("INSERT INTO Bereiche VALUES ('BR000005',1,'Entwicklung','')");
    db.exec("INSERT INTO Projekte VALUES ('PR000003','BR000005','PN000002','',2,'2024-17','$00FF8000',"
            "'Website','45,50','Beschreibung\twith tab')");
    db.exec("INSERT INTO Dokumente VALUES ('DM000001','PR000003','Angebot','/home/ute/Angebot.pdf')");
    db.exec("INSERT INTO Aufgaben VALUES ('AG000004','PR000003',7,'Entwurf','',NULL,NULL)");
    db.exec("INSERT INTO Aufgaben VALUES ('AG000009','PR000003',8,'Test','','2024-05-01','2024-05-02')");
    db.exec("INSERT INTO Erfassungen VALUES ('ZE000010','AG000004','2024-03-30','23:00:00','2024-03-31',"
            "'06:00:00','00:15:00','Nachts\r\n€ und Ümlaute')");
    db.exec("INSERT INTO Erfassungen VALUES ('ZE000012','AG000009','2024-03-01','09:00:00','2024-03-01',"
            "'10:00:00','00:00:00','')");
}

} // namespace

class TestFullExport : public FreshDatabaseTest
{
    Q_OBJECT

    QTemporaryDir FFiles;

    // The file is closed, and so flushed, when out leaves scope, before a caller opens the path
    // again.
    QString exportedFile()
    {
        const QString path = FFiles.filePath("alles.json");
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(ExportAllData(MainConnection()));
        return path;
    }

private Q_SLOTS:
    void roundTripIntoEmptyDatabaseKeepsEveryField()
    {
        seed(*FDb);
        const QStringList before = dump();
        const QString path = exportedFile();
        const QJsonObject root = QJsonDocument::fromJson([&] {
                                     QFile in(path);
                                     in.open(QIODevice::ReadOnly);
                                     return in.readAll();
                                 }())
                                     .object();
        // 23:00 on 30 March still has the winter offset, 06:00 the next morning has the summer
        // one: the seven hours on the clock are six real hours, 22:00 to 04:00 UTC.
        const QJsonObject first = root["tabellen"]["Erfassungen"][0].toObject();
        QCOMPARE(first["Beginn"].toString(), "2024-03-30T23:00:00+01:00");
        QCOMPARE(first["Ende"].toString(), "2024-03-31T06:00:00+02:00");

        // The old database goes first: assigning alone would build the new one while the old one
        // still exists.
        FDb.reset();
        FDb = std::make_unique<TestDatabase>();
        const ImportData data = ReadImportFile(path);
        QCOMPARE(data.kind, ImportKind::Tempulin);
        QCOMPARE(WriteImport(MainConnection(), data).entriesAdded, 2);
        QCOMPARE(dump(), before);
        // and again: nothing is added
        QCOMPARE(WriteImport(MainConnection(), ReadImportFile(path)).entriesAdded, 0);
        QCOMPARE(dump(), before);
    }

    // Into a database with data of its own the entries join it by name.
    void importIntoFilledDatabaseMatchesByName()
    {
        seed(*FDb);
        const QString path = exportedFile();
        FDb.reset();
        FDb = std::make_unique<TestDatabase>();
        FDb->exec("INSERT INTO Projekte VALUES ('PR000001','','','',1,'','','Website','','')");
        FDb->exec("INSERT INTO Aufgaben VALUES ('AG000001','PR000001',1,'Entwurf','',NULL,NULL)");
        const ImportOutcome outcome = WriteImport(MainConnection(), ReadImportFile(path));
        QCOMPARE(outcome.entriesAdded, 2);
        QCOMPARE(outcome.projekte, 0);
        QCOMPARE(outcome.aufgaben, 1);
        // Keys follow time here: the entry of 1 March, ZE000012, becomes ZE000001 under the new
        // task Test, and the one of 30 March follows as ZE000002 under the Entwurf already
        // present, with its pause of 15 minutes.
        QCOMPARE(FDb->value("SELECT group_concat(Erfassung_ID||':'||Aufgabe_ID||':'||Pause) FROM Erfassungen"),
                 "ZE000001:AG000002:00:00:00,ZE000002:AG000001:00:15:00");
    }

    void cancelledRestoreWritesNothing()
    {
        seed(*FDb);
        const QString path = exportedFile();
        FDb.reset();
        FDb = std::make_unique<TestDatabase>();
        const ImportOutcome outcome
            = WriteImport(MainConnection(), ReadImportFile(path), [](qsizetype, qsizetype) { return false; });
        QVERIFY(outcome.cancelled);
        QCOMPARE(dump(), QStringList());
    }
};

TEMPULIN_TEST(TestFullExport)
#include "tst_FullExport.moc"
