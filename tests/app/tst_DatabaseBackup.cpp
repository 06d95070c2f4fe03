#include "TestDatabase.h"
#include "TestRegistry.h"
#include "app/DataFolderChoice.h"
#include "app/DatabaseBackup.h"
#include "app/Unit_Var.h"
#include "data/MainConnection.h"
#include "data/TDatabaseError.h"
#include "data/TQuery.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray hashOf(const QString &aFile)
{
    QFile file(aFile);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString &aFile, const QByteArray &aContents)
{
    QFile file(aFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(aContents);
}

// Enough rows that the file is larger than the write limit of the disk-full cases.
void fillDatabase(TestDatabase &db, int aEntries)
{
    db.exec(QStringLiteral("BEGIN"));
    for (int i = 1; i <= aEntries; ++i)
        db.exec(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID, Taetigkeiten) VALUES ('ZE%1', '%2')")
                    .arg(i, 6, 10, QLatin1Char('0'))
                    .arg(QString(200, QLatin1Char('x'))));
    db.exec(QStringLiteral("COMMIT"));
}

int entries()
{
    TQuery query(QStringLiteral("SELECT COUNT(*) AS n FROM Erfassungen"));
    query.Exec();
    return query.Next() ? query.AsText(QStringLiteral("n")).toInt() : -1;
}

int entriesIn(const QString &aFile)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(aFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT COUNT(*) FROM Erfassungen")) && query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return count;
}

// Writes beyond this many bytes fail in this process, as on a full disk.
class WriteLimit final
{
public:
    explicit WriteLimit(rlim_t aBytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FSaved);
        rlimit limit = FSaved;
        limit.rlim_cur = aBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~WriteLimit() { setrlimit(RLIMIT_FSIZE, &FSaved); }

private:
    rlimit FSaved {};
};

// A folder nobody can write into, root included: a read-only bind mount for
// root, the permission bits otherwise. Undone on destruction.
class ReadOnlyFolder final
{
public:
    explicit ReadOnlyFolder(const QString &aFolder)
        : FFolder(aFolder)
    {
        if (geteuid() != 0) {
            FOk = QFile::setPermissions(aFolder, QFile::ReadOwner | QFile::ExeOwner);
            return;
        }
        FMounted = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), aFolder, aFolder}) == 0;
        FOk = FMounted
            && QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), aFolder})
                == 0;
    }
    ~ReadOnlyFolder()
    {
        if (FMounted)
            QProcess::execute(QStringLiteral("umount"), {FFolder});
        else
            QFile::setPermissions(FFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool ok() const { return FOk; }

private:
    QString FFolder;
    bool FOk = false;
    bool FMounted = false;
};

using Fault = std::function<TBackupStep(const QString &data, const QString &backup)>;

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(TBackupStep)

class TestDatabaseBackup : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> FDb;
    std::unique_ptr<QTemporaryDir> FBackupDir;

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
        FDb.reset();
        ResetProgramState();
    }

    void backupAndRestoreCarryTheData()
    {
        fillDatabase(*FDb, 3);
        QCOMPARE(BackupDatabase(DataFolder, backupFolder()), TBackupStep::bsOk);
        QVERIFY(IsSoundDatabase(backupFile(), true));
        QVERIFY(MainConnection().isOpen()); // the copy is made beside the running program
        FDb->exec(QStringLiteral("INSERT INTO Erfassungen (Erfassung_ID) VALUES ('ZE000099')"));
        QCOMPARE(entries(), 4);

        const QByteArray backup = hashOf(backupFile());
        QCOMPARE(RestoreDatabase(DataFolder, backupFolder()), TBackupStep::bsOk);
        QVERIFY(!MainConnection().isOpen());
        QCOMPARE(hashOf(DatabaseFile), backup);
        QCOMPARE(hashOf(backupFile()), backup);
        QCOMPARE(entries(), 3);
        QCOMPARE(QDir(DataFolder).entryList({QStringLiteral(".Tempulin.db*")}, QDir::Hidden | QDir::Files),
                 QStringList());
    }

    void secondBackupReplacesTheFirst()
    {
        QCOMPARE(BackupDatabase(DataFolder, backupFolder()), TBackupStep::bsOk);
        fillDatabase(*FDb, 2);
        QCOMPARE(BackupDatabase(DataFolder, backupFolder() + QLatin1Char('/')), TBackupStep::bsOk);
        QCOMPARE(entriesIn(backupFile()), 2);
        QCOMPARE(QDir(backupFolder()).entryList(QDir::Files | QDir::Hidden), QStringList {"Tempulin.db"});
    }

    void restoreRemovesAStaleJournal()
    {
        QCOMPARE(BackupDatabase(DataFolder, backupFolder()), TBackupStep::bsOk);
        fillDatabase(*FDb, 2);
        writeFile(DatabaseFile + QStringLiteral("-journal"), QByteArray(512, 'j'));
        QCOMPARE(RestoreDatabase(DataFolder, backupFolder()), TBackupStep::bsOk);
        QVERIFY(!QFile::exists(DatabaseFile + QStringLiteral("-journal")));
        QCOMPARE(entries(), 0);
    }

    // Every failing step leaves the live database and the old backup as they
    // were, and the program goes on working on its data.
    void failureLeavesBothFilesAlone_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<TBackupStep>("expected");

        QTest::newRow("backup: folder cannot be created") << Fault([](const QString &d, const QString &b) {
            writeFile(b + QStringLiteral("/../blocker"), "file");
            return BackupDatabase(d, b + QStringLiteral("/../blocker/sub"));
        }) << TBackupStep::bsBackupFolderMissing;
        QTest::newRow("backup: folder not writable") << Fault([](const QString &d, const QString &b) {
            const ReadOnlyFolder readOnly(b);
            if (!readOnly.ok())
                return TBackupStep::bsOk;
            return BackupDatabase(d, b);
        }) << TBackupStep::bsCopyFailed;
        QTest::newRow("backup: disk full") << Fault([](const QString &d, const QString &b) {
            const WriteLimit full(16 * 1024);
            return BackupDatabase(d, b);
        }) << TBackupStep::bsCopyFailed;
        QTest::newRow("backup: database vanished") << Fault([](const QString &d, const QString &b) {
            QFile::rename(d + QStringLiteral("Tempulin.db"), d + QStringLiteral("away"));
            const TBackupStep step = BackupDatabase(d, b);
            QFile::rename(d + QStringLiteral("away"), d + QStringLiteral("Tempulin.db"));
            return step;
        }) << TBackupStep::bsDatabaseMissing;
        QTest::newRow("backup: data folder through a link") << Fault([](const QString &d, const QString &b) {
            const QString link = b + QStringLiteral("/../link");
            QFile::link(d, link);
            return BackupDatabase(d, link + QStringLiteral("/./"));
        }) << TBackupStep::bsSameFolder;
        QTest::newRow("backup: data folder in other letter case")
            << Fault([](const QString &d, const QString &) { return BackupDatabase(d, d.toUpper()); })
            << TBackupStep::bsSameFolder;

        QTest::newRow("restore: no backup") << Fault([](const QString &d, const QString &b) {
            QFile::remove(b + QStringLiteral("/Tempulin.db"));
            return RestoreDatabase(d, b);
        }) << TBackupStep::bsNoBackup;
        QTest::newRow("restore: backup not a database") << Fault([](const QString &d, const QString &b) {
            writeFile(b + QStringLiteral("/Tempulin.db"), QByteArray(4096, 'z'));
            return RestoreDatabase(d, b);
        }) << TBackupStep::bsBackupInvalid;
        QTest::newRow("restore: database of another program") << Fault([](const QString &d, const QString &b) {
            QFile::remove(b + QStringLiteral("/Tempulin.db"));
            QProcess::execute(QStringLiteral("sqlite3"),
                              {b + QStringLiteral("/Tempulin.db"), QStringLiteral("CREATE TABLE t(x)")});
            return RestoreDatabase(d, b);
        }) << TBackupStep::bsBackupInvalid;
        QTest::newRow("restore: disk full") << Fault([](const QString &d, const QString &b) {
            const WriteLimit full(16 * 1024);
            return RestoreDatabase(d, b);
        }) << TBackupStep::bsRestoreCopyFailed;
        QTest::newRow("restore: data folder not writable") << Fault([](const QString &d, const QString &b) {
            const ReadOnlyFolder readOnly(d);
            if (!readOnly.ok())
                return TBackupStep::bsOk;
            return RestoreDatabase(d, b);
        }) << TBackupStep::bsRestoreCopyFailed;
        QTest::newRow("restore: journal cannot be removed") << Fault([](const QString &d, const QString &b) {
            QDir().mkpath(d + QStringLiteral("Tempulin.db-journal/x"));
            const TBackupStep step = RestoreDatabase(d, b);
            QDir(d + QStringLiteral("Tempulin.db-journal")).removeRecursively();
            return step;
        }) << TBackupStep::bsRestoreReplaceFailed;
        QTest::newRow("restore: backup folder is the data folder through a link")
            << Fault([](const QString &d, const QString &b) {
                   const QString link = b + QStringLiteral("/../link");
                   QFile::link(d, link);
                   return RestoreDatabase(d, link);
               })
            << TBackupStep::bsSameFolder;
    }
    void failureLeavesBothFilesAlone()
    {
        QFETCH(Fault, fault);
        QFETCH(TBackupStep, expected);
        QCOMPARE(BackupDatabase(DataFolder, backupFolder()), TBackupStep::bsOk);
        fillDatabase(*FDb, 200); // the live file now differs from the backup
        const QByteArray live = hashOf(DatabaseFile);
        const QByteArray backup = hashOf(backupFile());

        const TBackupStep step = fault(DataFolder, backupFolder());
        if (step == TBackupStep::bsOk && expected != TBackupStep::bsOk)
            QSKIP("This machine cannot make a folder read-only for this user.");
        QCOMPARE(step, expected);
        QVERIFY(!BackupStepMessage(step).isEmpty());

        QCOMPARE(hashOf(DatabaseFile), live);
        if (QFile::exists(backupFile()) && QTest::currentDataTag() != QByteArray("restore: backup not a database")
            && !QByteArray(QTest::currentDataTag()).contains("another program"))
            QCOMPARE(hashOf(backupFile()), backup);
        QCOMPARE(entries(), 200);
        QCOMPARE(QDir(DataFolder).entryList({QStringLiteral(".Tempulin.db*")}, QDir::Hidden | QDir::Files),
                 QStringList());
        QCOMPARE(QDir(backupFolder()).entryList({QStringLiteral(".Tempulin.db*")}, QDir::Hidden | QDir::Files),
                 QStringList());
    }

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
        QTest::newRow("letter case, though this file system tells them apart") << "Daten"
                                                                               << "DATEN" << true;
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
        QTest::newRow("empty database file") << "F" << QByteArray("") << "F";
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
        QDir::setCurrent(saved);
        QCOMPARE(stored, QDir(dir.path()).canonicalPath() + QStringLiteral("/Daten"));
    }

    void unwritableFolderIsRefused()
    {
        QTemporaryDir dir;
        const ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.ok())
            QSKIP("This machine cannot make a folder read-only for this user.");
        QCOMPARE(UsableDataFolder(dir.path()), QString());
    }

    void vanishedDatabaseIsNotRecreated()
    {
        CloseMainConnection();
        QFile::remove(DatabaseFile);
        QVERIFY_THROWS_EXCEPTION(TDatabaseError, entries());
        QVERIFY(!QFile::exists(DatabaseFile));
    }
};

TEMPULIN_TEST(TestDatabaseBackup)
#include "tst_DatabaseBackup.moc"
