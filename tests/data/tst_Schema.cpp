/*
 * Checks the tables the program creates in a SQLite file and what opening does to a file that is
 * already there. Each test gets its own TestDatabase from init(), and cleanup() drops it again, so
 * the tests share no rows. The tests prepare their data through db and then close, remove or open
 * the main connection to bring about the case in question. Whether a file was left as it was is
 * told by comparing fileHash() before and after, and a table's definition is read back through
 * schemaOf().
 */
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "data/MainConnection.h"
#include "data/SchemaStatements.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

#include <memory>

namespace {

// A file that cannot be opened gives an empty array, which differs from the hash of an empty file:
// that one has 32 bytes like every SHA-256 hash.
QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// SQLite keeps each table's CREATE statement in sqlite_master, so the result is the definition as
// the file stores it. The name goes into the statement unescaped and must match in upper and lower
// case.
QString schemaOf(TestDatabase &db, const QString &table)
{
    return db.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name='%1'").arg(table));
}

// The order must be that of SchemaStatements::CreateTables, because the test rows use one index
// for both: 3 means Dokumente here and there.
const QStringList tables = {QStringLiteral("Personen"),  QStringLiteral("Bereiche"), QStringLiteral("Projekte"),
                            QStringLiteral("Dokumente"), QStringLiteral("Aufgaben"), QStringLiteral("Erfassungen")};

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private Q_SLOTS:
    void init() { db = std::make_unique<TestDatabase>(); }
    void cleanup() { db.reset(); }

    // Each row gives a statement's index, its text with blanks in place of the tabs, and the
    // columns whose type follows a tab instead of a blank.
    void statementsAreTheQuotedOnesWithTheirTabs_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("withBlanks");
        QTest::addColumn<QStringList>("tabbedColumns");
        QTest::newRow("Personen")
            << 0
            << "CREATE TABLE IF NOT EXISTS Personen (Person_ID TEXT PRIMARY KEY,PositionNr INTEGER,Art TINYINT,Firma "
               "TEXT,Anrede TEXT,Titel TEXT,Vorname TEXT,Nachname TEXT,Strasse TEXT,Plz TEXT,Ort TEXT,Zusatz TEXT,Land "
               "TEXT,Telefon1 TEXT,Telefon2 TEXT,Mail TEXT,Internet TEXT,Bemerkung TEXT)"
            << QStringList {"Telefon1", "Mail", "Internet"};
        QTest::newRow("Bereiche") << 1
                                  << "CREATE TABLE IF NOT EXISTS Bereiche (Bereich_ID TEXT PRIMARY KEY,PositionNr "
                                     "INTEGER,Bezeichnung TEXT,Beschreibung TEXT)"
                                  << QStringList {};
        QTest::newRow("Projekte") << 2
                                  << "CREATE TABLE IF NOT EXISTS Projekte (Projekt_ID TEXT PRIMARY KEY,Bereich_ID "
                                     "TEXT,Auftraggeber_ID TEXT,Auftragnehmer_ID TEXT,PositionNr INTEGER,Nummer "
                                     "TEXT,Farbe TEXT,Bezeichnung TEXT,Stundenlohn TEXT,Beschreibung TEXT)"
                                  << QStringList {"Bereich_ID", "Nummer", "Beschreibung"};
        QTest::newRow("Dokumente") << 3
                                   << "CREATE TABLE IF NOT EXISTS Dokumente (Dokument_ID TEXT PRIMARY KEY,Projekt_ID "
                                      "TEXT,Bezeichnung TEXT,Datei TEXT)"
                                   << QStringList {"Projekt_ID"};
        QTest::newRow("Aufgaben")
            << 4
            << "CREATE TABLE IF NOT EXISTS Aufgaben (Aufgabe_ID TEXT PRIMARY KEY,Projekt_ID TEXT,PositionNr "
               "INTEGER,Bezeichnung TEXT,Beschreibung TEXT,Termin TEXT,Fertig TEXT)"
            << QStringList {"Projekt_ID"};
        QTest::newRow("Erfassungen")
            << 5
            << "CREATE TABLE IF NOT EXISTS Erfassungen (Erfassung_ID TEXT PRIMARY KEY,Aufgabe_ID TEXT,VonDatum "
               "TEXT,VonZeit TEXT,BisDatum TEXT,BisZeit TEXT,Pause TEXT,Taetigkeiten TEXT)"
            << QStringList {"Aufgabe_ID"};
    }
    void statementsAreTheQuotedOnesWithTheirTabs()
    {
        QFETCH(int, index);
        QFETCH(QString, withBlanks);
        QFETCH(QStringList, tabbedColumns);
        const QString statement = QString::fromLatin1(SchemaStatements::CreateTables[index]);
        // replace() changes the string it is called on, so it works on a copy; the checks below
        // still need the tabs.
        QCOMPARE(QString(statement).replace(QLatin1Char('\t'), QLatin1Char(' ')), withBlanks);
        // The count and the loop belong together: with three tabs in Projekte and three different
        // columns each followed by one, no tab can be anywhere else.
        QCOMPARE(statement.count(QLatin1Char('\t')), tabbedColumns.size());
        for (const QString &column : tabbedColumns)
            QVERIFY2(statement.contains(QLatin1Char(',') + column + QStringLiteral("\tTEXT")), qPrintable(column));
        // The file keeps the statement's text, tabs included.
        const QString stored = schemaOf(*db, tables.at(index));
        // SQLite stores the statement without IF NOT EXISTS, so that part is taken out before
        // comparing.
        QCOMPARE(stored, QString(statement).replace(QStringLiteral("IF NOT EXISTS "), QString()));
    }

    void reopeningAFileWithAllTablesChangesNothing()
    {
        db->exec(QStringLiteral("INSERT INTO Projekte (Projekt_ID, Bezeichnung) VALUES ('PR000001', 'Alt')"));
        // The connection is removed before each of the two hashes, so that both are taken of a
        // file this program no longer has open.
        RemoveMainConnection();
        const QByteArray before = fileHash(db->file());
        OpenMainConnection(db->file());
        RemoveMainConnection();
        QCOMPARE(fileHash(db->file()), before);
    }

    void aMissingTableIsCreatedAlone()
    {
        db->exec(QStringLiteral("DROP TABLE Dokumente"));
        // Rows in two of the remaining tables show that these were kept; a table dropped and
        // created again would be empty.
        db->exec(QStringLiteral("INSERT INTO Projekte (Projekt_ID, Bezeichnung) VALUES ('PR000001', 'Alt')"));
        db->exec(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID, Aufgabe_ID) VALUES ('ZE000001', 'AG000001')"));
        const QString projekteSchema = schemaOf(*db, QStringLiteral("Projekte"));
        db->reopen();
        QCOMPARE(db->count(QStringLiteral("Dokumente")), 0);
        QCOMPARE(db->count(QStringLiteral("Projekte")), 1);
        QCOMPARE(db->count(QStringLiteral("Erfassungen")), 1);
        QCOMPARE(schemaOf(*db, QStringLiteral("Projekte")), projekteSchema);
        // Five tables kept and one created again make six; a further table would show here.
        QCOMPARE(db->value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")),
                 QStringLiteral("6"));
    }

    void aFileThatIsNoDatabaseFailsWithSQLitesMessageAndStaysUntouched()
    {
        RemoveMainConnection();
        const QString path = db->folder() + QStringLiteral("/Kaputt.db");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // SQLite takes an empty file for a new database, so this one needs contents: 54 bytes a
        // hundred times, 5400 in all, without SQLite's header at the start.
        f.write(QByteArray("Dies ist keine Datenbank, sondern ein Einkaufszettel.\n").repeated(100));
        f.close();
        const QByteArray before = fileHash(path);
        // QFAIL returns from the test, so the checks after the catch are reached only when the
        // expected error was thrown.
        try {
            OpenMainConnection(path);
            QFAIL("opening a text file as a database must fail");
        } catch (const TDatabaseError &error) {
            QCOMPARE(error.Message(), QStringLiteral("file is not a database"));
        }
        QVERIFY(!MainConnection().isOpen());
        QCOMPARE(fileHash(path), before);
    }

    void aFolderThatDoesNotExistFails()
    {
        RemoveMainConnection();
        // SQLite creates a missing file but not a missing folder, so the open has to fail.
        QVERIFY_THROWS_EXCEPTION(TDatabaseError,
                                 OpenMainConnection(db->folder() + QStringLiteral("/fehlt/Tempulin.db")));
        QVERIFY(!MainConnection().isOpen());
    }

    void aStatementOnAClosedConnectionReopensItWithTheTables()
    {
        CloseMainConnection();
        QVERIFY(!MainConnection().isOpen());
        // Nothing opens the connection explicitly after the close above; the query has to bring
        // that about. Its count of 0 can only be read if the table exists.
        TQuery query(QStringLiteral("SELECT COUNT(*) AS N FROM Erfassungen"));
        query.Exec();
        QVERIFY(query.Next());
        QCOMPARE(query.AsText(QStringLiteral("N")), QStringLiteral("0"));
        QVERIFY(MainConnection().isOpen());
    }
};

TEMPULIN_TEST(TestSchema)
#include "tst_Schema.moc"
