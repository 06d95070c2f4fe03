/*
 * Checks copying the live database to a backup folder and back, on real files in temporary
 * folders. init() makes a new database and points DataFolder and DatabaseFile at it; the tests
 * then call BackupDatabase and RestoreDatabase and compare the returned step, file hashes, row
 * counts, modes and leftover files. The failure cases are table-driven: a row holds a function
 * that sets up one obstacle and runs the operation against it, and a shared body checks the files
 * afterwards. That body makes a first backup beforehand, since the functions rely on the backup
 * folder being there.
 */
#include "FileFaults.h"
#include "FreshDatabaseTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"
#include "app/DatabaseBackup.h"
#include "common/Unit_Var.h"
#include "data/MainConnection.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Enough rows that the file is larger than the write limit of the disk-full cases.
void fillDatabase(TestDatabase &db, int entries)
{
    // One transaction for the whole batch spares a commit per row. Numbers are padded to six
    // digits, so 7 gives ZE000007, and start at 1 on each call. With 200 rows the texts alone take
    // 200 * 200 = 40000 bytes, well over the 16384 of the write limit.
    db.exec(QStringLiteral("BEGIN"));
    for (int i = 1; i <= entries; ++i)
        db.exec(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID, Taetigkeiten) VALUES ('ZE%1', '%2')")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(QString(200, QLatin1Char('x'))));
    db.exec(QStringLiteral("COMMIT"));
}

// Counts through TQuery; -1 means that the query gave no row, while a database that has vanished
// shows as a TDatabaseError.
int entries()
{
    TQuery query(QStringLiteral("SELECT COUNT(*) AS n FROM Erfassungen"));
    query.Exec();
    return query.Next() ? query.AsText(QStringLiteral("n")).toInt() : -1;
}

// Opens the file on a connection of its own, read-only so that looking at a backup cannot change
// or create it. The result stays -1 when opening or querying fails.
int entriesIn(const QString &file)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT COUNT(*) FROM Erfassungen")) && query.next())
            count = query.value(0).toInt();
    }
    // Qt wants no QSqlDatabase or QSqlQuery of the connection alive at this point, which is why
    // both live in the inner block.
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return count;
}

// A step that fails; no value when this machine cannot set the case up.
using Fault = std::function<std::optional<BackupStep>(const QString &data, const QString &backup)>;

} // namespace

// Lets the test table store these types in its columns and QFETCH read them back; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(BackupStep)

class TestDatabaseBackup : public FreshDatabaseTest
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FBackupDir;

    // Not created by init(): the first successful backup makes it. Paths that go through it, such
    // as backupFolder() + "/../link", resolve only after that.
    QString backupFolder() const { return FBackupDir->filePath(QStringLiteral("Sicherung")); }
    QString backupFile() const { return backupFolder() + QStringLiteral("/Tempulin.db"); }

private Q_SLOTS:
    void init()
    {
        FDb = std::make_unique<TestDatabase>();
        FBackupDir = std::make_unique<QTemporaryDir>();
        DataFolder = FDb->folder() + QLatin1Char('/');
        DatabaseFile = FDb->file();
    }
    void cleanup()
    {
        FBackupDir.reset();
        FreshDatabaseTest::cleanup();
    }

    void backupAndRestoreCarryTheData()
    {
        fillDatabase(*FDb, 3);
        QCOMPARE(BackupDatabase(DataFolder, backupFolder()), BackupStep::bsOk);
        QVERIFY(IsSoundDatabase(backupFile(), true));
        QVERIFY(MainConnection().isOpen()); // the copy is made beside the running program
        FDb->exec(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID) VALUES ('ZE000099')"));
        QCOMPARE(entries(), 4);

        // The hash is taken after the fourth row went into the live database, and the restored
        // file has to match it byte for byte; the row count then falls from 4 back to 3.
        const QByteArray backup = hashOf(backupFile());
        QCOMPARE(RestoreDatabase(DataFolder, backupFolder()), BackupStep::bsOk);
        // A restore leaves the connection closed, as the file under it has been replaced. The
        // entries() below opens it anew on the restored file.
        QVERIFY(!MainConnection().isOpen());
        QCOMPARE(hashOf(DatabaseFile), backup);
        QCOMPARE(hashOf(backupFile()), backup);
        QCOMPARE(entries(), 3);
        QCOMPARE(QDir(DataFolder).entryList({QStringLiteral(".Tempulin.db*")}, QDir::Hidden | QDir::Files),
                 QStringList());
    }

    void secondBackupReplacesTheFirst()
    {
        QCOMPARE(BackupDatabase(DataFolder, backupFolder()), BackupStep::bsOk);
        fillDatabase(*FDb, 2);
        // The separator at the end must lead to the same file, and the folder listing shows that
        // no second copy or hidden working file stays behind.
        QCOMPARE(BackupDatabase(DataFolder, backupFolder() + QLatin1Char('/')), BackupStep::bsOk);
        QCOMPARE(entriesIn(backupFile()), 2);
        QCOMPARE(QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden), QStringList {"Tempulin.db"});
    }

    void restoreRemovesAStaleJournal()
    {
        QCOMPARE(BackupDatabase(DataFolder, backupFolder()), BackupStep::bsOk);
        fillDatabase(*FDb, 2);
        // SQLite takes a file of this name for the rollback journal of the database, so one that
        // belongs to the old contents must not lie beside the restored file.
        writeFile(DatabaseFile + QStringLiteral("-journal"), QByteArray(512, 'j'));
        QCOMPARE(RestoreDatabase(DataFolder, backupFolder()), BackupStep::bsOk);
        QVERIFY(!QFile::exists(DatabaseFile + QStringLiteral("-journal")));
        QCOMPARE(entries(), 0);
    }

    // A restored file is opened by the same accounts as the one it replaces;
    // a backup copy is as readable as the database, no more and no less.
    void accessIsKept_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("live"); // "own group", "other group" or "missing"
        QTest::newRow("restore: readable by all") << true << 0644 << "own group";
        QTest::newRow("restore: shared with the group") << true << 0660 << "other group";
        QTest::newRow("restore: own only") << true << 0600 << "own group";
        QTest::newRow("restore: no live file, so as new under umask 027") << true << 0640 << "missing";
        QTest::newRow("backup: readable by all") << false << 0644 << "own group";
        QTest::newRow("backup: readable by the group") << false << 0640 << "own group";
    }
    void accessIsKept()
    {
        QFETCH(bool, restore);
        QFETCH(int, mode);
        QFETCH(QString, live);
        QCOMPARE(BackupDatabase(DataFolder, backupFolder()), BackupStep::bsOk);
        const QByteArray file = QFile::encodeName(DatabaseFile);
        QVERIFY(::chmod(file.constData(), mode_t(mode)) == 0);
        if (live == QLatin1String("other group")) {
            const std::optional<gid_t> other = anotherGroup();
            if (!other)
                QSKIP("This user belongs to no second group.");
            QVERIFY(::chown(file.constData(), uid_t(-1), *other) == 0);
        }
        // The group is read while the live file still exists. Without a live file there is nothing
        // to copy access from, so the expected mode is that of a new file: 0666 with the bits of
        // 027 cleared gives 0640.
        const gid_t group = live == QLatin1String("missing") ? getegid() : groupOf(DatabaseFile);
        // This umask would turn both 0644 and 0660 into 0640, so the rows with wider modes pass
        // only if the mode is set explicitly. It applies to the whole process and is put back
        // before the result is checked, because a failing QCOMPARE leaves the function at once.
        const mode_t umask = ::umask(027);
        if (live == QLatin1String("missing"))
            QFile::remove(DatabaseFile);

        const BackupStep step
            = restore ? RestoreDatabase(DataFolder, backupFolder()) : BackupDatabase(DataFolder, backupFolder());
        ::umask(umask);
        QCOMPARE(step, BackupStep::bsOk);
        QCOMPARE(permissionsOf(restore ? DatabaseFile : backupFile()), mode);
        if (restore)
            QCOMPARE(groupOf(DatabaseFile), group);
    }

    // Every failing step leaves the live database and the old backup as they
    // were, and the program goes on working on its data.
    void failureLeavesBothFilesAlone_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<BackupStep>("expected");

        QTest::newRow("backup: folder cannot be created") << Fault([](const QString &d, const QString &b) {
            writeFile(b + QStringLiteral("/../blocker"), "file");
            return BackupDatabase(d, b + QStringLiteral("/../blocker/sub"));
        }) << BackupStep::bsBackupFolderMissing;
        QTest::newRow("backup: parent of the folder missing")
            << Fault([](const QString &d, const QString &b) -> std::optional<BackupStep> {
                   // bsOk is not a result of the backup here but a mark of failure: it differs
                   // from the expected step, so the row fails if the missing parent was created.
                   const QString drive = b + QStringLiteral("/../Laufwerk");
                   const BackupStep step = BackupDatabase(d, drive + QStringLiteral("/Sicherung"));
                   // Where a drive is not mounted, nothing may be created.
                   return QFileInfo::exists(drive) ? BackupStep::bsOk : step;
               })
            << BackupStep::bsBackupFolderMissing;
        QTest::newRow("backup: folder not writable")
            << Fault([](const QString &d, const QString &b) -> std::optional<BackupStep> {
                   // The return value is computed before readOnly is destroyed, so the operation
                   // meets the locked folder and the checks in the test body meet a writable one.
                   const ReadOnlyPath readOnly(b);
                   if (!readOnly.ok())
                       return std::nullopt;
                   return BackupDatabase(d, b);
               })
            << BackupStep::bsCopyFailed;
        QTest::newRow("backup: disk full") << Fault([](const QString &d, const QString &b) {
            const WriteLimit full(16 * 1024);
            return BackupDatabase(d, b);
        }) << BackupStep::bsCopyFailed;
        QTest::newRow("backup: database vanished") << Fault([](const QString &d, const QString &b) {
            QFile::rename(d + QStringLiteral("Tempulin.db"), d + QStringLiteral("away"));
            const BackupStep step = BackupDatabase(d, b);
            QFile::rename(d + QStringLiteral("away"), d + QStringLiteral("Tempulin.db"));
            return step;
        }) << BackupStep::bsDatabaseMissing;
        QTest::newRow("backup: data folder through a link") << Fault([](const QString &d, const QString &b) {
            const QString link = b + QStringLiteral("/../link");
            QFile::link(d, link);
            return BackupDatabase(d, link + QStringLiteral("/./"));
        }) << BackupStep::bsSameFolder;
        QTest::newRow("backup: data folder in other letter case through a link")
            << Fault([](const QString &d, const QString &b) {
                   // cleanPath drops the separator at the end; with it, fileName() would be empty.
                   // A data folder named ab is then reached through a link named AB in another
                   // place, so comparing the path texts does not reveal that both are one folder.
                   const QString link = b + QStringLiteral("/../") + QFileInfo(QDir::cleanPath(d)).fileName().toUpper();
                   QFile::link(d, link);
                   return BackupDatabase(d, link);
               })
            << BackupStep::bsSameFolder;
        QTest::newRow("backup: live database is a link into the backup folder")
            << Fault([](const QString &d, const QString &b) {
                   const LiveDatabaseInBackup linked(d, b);
                   return BackupDatabase(d, b);
               })
            << BackupStep::bsSameFolder;
        QTest::newRow("backup: old backup is a link to the live database")
            << Fault([](const QString &d, const QString &b) {
                   // Copying onto this link could write into the live database itself. The real
                   // old backup waits as .kept and returns before the hashes are compared.
                   const QString old = b + QStringLiteral("/Tempulin.db");
                   QFile::rename(old, old + QStringLiteral(".kept"));
                   QFile::link(d + QStringLiteral("Tempulin.db"), old);
                   const BackupStep step = BackupDatabase(d, b);
                   QFile::remove(old);
                   QFile::rename(old + QStringLiteral(".kept"), old);
                   return step;
               })
            << BackupStep::bsSameFolder;

        QTest::newRow("restore: no backup") << Fault([](const QString &d, const QString &b) {
            QFile::remove(b + QStringLiteral("/Tempulin.db"));
            return RestoreDatabase(d, b);
        }) << BackupStep::bsNoBackup;
        QTest::newRow("restore: backup not a database") << Fault([](const QString &d, const QString &b) {
            writeFile(b + QStringLiteral("/Tempulin.db"), QByteArray(4096, 'z'));
            return RestoreDatabase(d, b);
        }) << BackupStep::bsBackupInvalid;
        QTest::newRow("restore: database of another program") << Fault([](const QString &d, const QString &b) {
            QFile::remove(b + QStringLiteral("/Tempulin.db"));
            // Makes a sound SQLite file whose only table is foreign to the program, so the format
            // alone must not be enough to accept it.
            QProcess::execute(QStringLiteral("sqlite3"),
                              {b + QStringLiteral("/Tempulin.db"), QStringLiteral("CREATE TABLE t(x)")});
            return RestoreDatabase(d, b);
        }) << BackupStep::bsBackupInvalid;
        QTest::newRow("restore: disk full") << Fault([](const QString &d, const QString &b) {
            const WriteLimit full(16 * 1024);
            return RestoreDatabase(d, b);
        }) << BackupStep::bsRestoreCopyFailed;
        QTest::newRow("restore: data folder not writable")
            << Fault([](const QString &d, const QString &b) -> std::optional<BackupStep> {
                   const ReadOnlyPath readOnly(d);
                   if (!readOnly.ok())
                       return std::nullopt;
                   return RestoreDatabase(d, b);
               })
            << BackupStep::bsRestoreCopyFailed;
        QTest::newRow("restore: journal cannot be removed") << Fault([](const QString &d, const QString &b) {
            // A folder with something in it cannot be deleted as a file, which blocks the removal
            // of the journal. It is cleared away afterwards so that the database opens normally
            // again.
            QDir().mkpath(d + QStringLiteral("Tempulin.db-journal/x"));
            const BackupStep step = RestoreDatabase(d, b);
            QDir(d + QStringLiteral("Tempulin.db-journal")).removeRecursively();
            return step;
        }) << BackupStep::bsRestoreReplaceFailed;
        QTest::newRow("restore: backup folder is the data folder through a link")
            << Fault([](const QString &d, const QString &b) {
                   const QString link = b + QStringLiteral("/../link");
                   QFile::link(d, link);
                   return RestoreDatabase(d, link);
               })
            << BackupStep::bsSameFolder;
        QTest::newRow("restore: live database is a link into the backup folder")
            << Fault([](const QString &d, const QString &b) {
                   const LiveDatabaseInBackup linked(d, b);
                   return RestoreDatabase(d, b);
               })
            << BackupStep::bsSameFolder;
    }
    void failureLeavesBothFilesAlone()
    {
        QFETCH(Fault, fault);
        QFETCH(BackupStep, expected);
        QCOMPARE(BackupDatabase(DataFolder, backupFolder()), BackupStep::bsOk);
        fillDatabase(*FDb, 200); // the live file now differs from the backup
        const QByteArray live = hashOf(DatabaseFile);
        const QByteArray backup = hashOf(backupFile());

        const std::optional<BackupStep> result = fault(DataFolder, backupFolder());
        if (!result)
            QSKIP("This machine cannot make a folder read-only for this user.");
        const BackupStep step = *result;
        QCOMPARE(step, expected);
        QVERIFY(!BackupStepMessage(step).isEmpty());

        QCOMPARE(hashOf(DatabaseFile), live);
        // Two restore rows put their own file in place of the backup and one deletes it; the old
        // hash says nothing there.
        if (QFile::exists(backupFile()) && QTest::currentDataTag() != QByteArray("restore: backup not a database")
            && !QByteArray(QTest::currentDataTag()).contains("another program"))
            QCOMPARE(hashOf(backupFile()), backup);
        QCOMPARE(entries(), 200);
        QCOMPARE(QDir(DataFolder).entryList({QStringLiteral(".Tempulin.db*")}, QDir::Hidden | QDir::Files),
                 QStringList());
        QCOMPARE(QDir(backupFolder()).entryList({QStringLiteral(".Tempulin.db*")}, QDir::Hidden | QDir::Files),
                 QStringList());
    }

    void vanishedDatabaseIsNotRecreated()
    {
        // An open connection would go on using the deleted file. SQLite by default creates a
        // missing file on opening, which would hand the user an empty database instead of an
        // error.
        CloseMainConnection();
        QFile::remove(DatabaseFile);
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, entries());
        QVERIFY(!QFile::exists(DatabaseFile));
    }
};

TEMPULIN_TEST(TestDatabaseBackup)
#include "tst_DatabaseBackup.moc"
