/*
 * Tests two folder functions on real folders below a temporary one: IsSameFolder, which must see
 * through separators, dot steps and symbolic links, and UsableDataFolder, which turns a typed text
 * into the path to store or into an empty string when the folder will not do. The main cases are
 * table-driven, with short names that the test body completes with the temporary root. The rows
 * expect a file system that tells upper from lower case.
 */
#include "FileFaults.h"
#include "TestRegistry.h"
#include "app/DataFolderChoice.h"
#include "app/DatabaseBackup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which folder texts name one folder, and which typed folders can hold the
// database.
class TestFolderRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameFolder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << "Daten"
                               << "Daten" << true;
        QTest::newRow("trailing separator") << "Daten"
                                            << "Daten/" << true;
        QTest::newRow("dot step") << "Daten"
                                  << "Daten/./" << true;
        QTest::newRow("up and down") << "Daten/sub/.."
                                     << "Daten" << true;
        // The body creates Daten and daten but no DATEN, so this row compares two existing folders
        // and the next one an existing folder with a missing one.
        QTest::newRow("letter case: two folders") << "Daten"
                                                  << "daten" << false;
        QTest::newRow("letter case: no such folder") << "Daten"
                                                     << "DATEN" << false;
        QTest::newRow("symbolic link") << "Daten"
                                       << "Link" << true;
        QTest::newRow("link with dot step") << "Daten/"
                                            << "Link/./" << true;
        QTest::newRow("sub folder") << "Daten"
                                    << "Daten/sub" << false;
        QTest::newRow("other folder") << "Daten"
                                      << "Andere" << false;
    }
    void sameFolder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Daten/sub"));
        QDir(dir.path()).mkpath(QStringLiteral("Andere"));
        QDir(dir.path()).mkpath(QStringLiteral("daten"));
        QFile::link(dir.filePath(QStringLiteral("Daten")), dir.filePath(QStringLiteral("Link")));
        const QString root = dir.path() + QLatin1Char('/');
        QCOMPARE(IsSameFolder(root + a, root + b), same);
    }

    void usableDataFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("database"); // contents of a Tempulin.db there; null for none
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain folder") << "F" << QByteArray() << "F";
        QTest::newRow("cleaned") << "F/./sub/../" << QByteArray() << "F";
        QTest::newRow("blanks around") << "  F  " << QByteArray() << "F";
        // An empty but non-null array creates a file of zero bytes, whereas QByteArray() creates
        // none; both leave the folder usable.
        QTest::newRow("empty database file") << "F" << QByteArray("") << "F";
        // The length is given because the text holds a zero byte: 15 characters, the zero and
        // "rest" make 20, and without it the array would end after 15.
        QTest::newRow("a database") << "F" << QByteArray("SQLite format 3\0rest", 20) << "F";
        QTest::newRow("a text file named Tempulin.db") << "F" << QByteArray("no database") << "";
        QTest::newRow("missing folder") << "missing" << QByteArray() << "";
        QTest::newRow("empty text") << "" << QByteArray() << "";
    }
    void usableDataFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, database);
        QFETCH(QString, stored);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("F/sub"));
        if (!database.isNull())
            writeFile(dir.filePath(QStringLiteral("F/Tempulin.db")), database);
        const QString root = dir.path() + QLatin1Char('/');
        // Only the F is replaced, so blanks and dot steps around it survive: "  F  " becomes the
        // root path plus F with two blanks on either side.
        const QString given = typed.trimmed().isEmpty() ? typed : typed.replace(QStringLiteral("F"), root + "F");
        QCOMPARE(UsableDataFolder(given), stored.isEmpty() ? QString() : root + stored);
    }

    void relativeFolderIsStoredAbsolute()
    {
        QTemporaryDir dir;
        const QString saved = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QDir().mkpath(QStringLiteral("Daten"));
        const QString stored = UsableDataFolder(QStringLiteral("Daten"));
        // The current folder belongs to the whole process, so it is restored before the check,
        // which leaves the function on failure.
        QDir::setCurrent(saved);
        QCOMPARE(stored, QDir(dir.path()).canonicalPath() + QStringLiteral("/Daten"));
    }

    void unwritableFolderIsRefused()
    {
        QTemporaryDir dir;
        // Declared after dir and so destroyed first, which makes the folder writable again before
        // QTemporaryDir deletes it.
        const ReadOnlyPath readOnly(dir.path());
        if (!readOnly.ok())
            QSKIP("This machine cannot make a folder read-only for this user.");
        QCOMPARE(UsableDataFolder(dir.path()), QString());
    }
};

TEMPULIN_TEST(TestFolderRules)
#include "tst_FolderRules.moc"
