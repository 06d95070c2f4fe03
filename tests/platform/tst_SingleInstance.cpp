/*
 * Checks that a lock on a file path admits one holder at a time, that a lock naming a dead process
 * is taken over, and that a holder gives its lock up when it is destroyed. Each test puts its lock
 * into a temporary folder of its own, so the tests can run in any order.
 */
#include "TestRegistry.h"
#include "platform/SingleInstance.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestSingleInstance : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondHolderIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tempulin.lock"));
        SingleInstance first(path);
        QVERIFY(first.tryAcquire());
        SingleInstance second(path);
        QVERIFY(!second.tryAcquire());
    }

    void lockOfADeadProcessIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tempulin.lock"));

        // A lock file as a crashed run leaves it: our own format, a dead PID.
        QByteArray contents;
        {
            // The contents are read while the probe still holds the lock, because unlock() removes
            // the file.
            QLockFile probe(path);
            QVERIFY(probe.tryLock(0));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            contents = file.readAll();
            probe.unlock();
        }
        QProcess child;
        child.start(QStringLiteral("true"), {});
        QVERIFY(child.waitForFinished());
        const qint64 deadPid = child.processId() ? child.processId() : 999999;
        // The PID is the first line. Only that line is swapped, so the lines after it stay as
        // QLockFile wrote them.
        const qsizetype firstLineEnd = contents.indexOf('\n');
        QVERIFY(firstLineEnd > 0);
        contents.replace(0, firstLineEnd, QByteArray::number(deadPid == 0 ? 999999 : deadPid));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }

        SingleInstance next(path);
        QVERIFY(next.tryAcquire());
    }

    void releasedAtDestruction()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tempulin.lock"));
        {
            // The inner scope ends the first holder's life before the second try; with both alive
            // the try would be refused.
            SingleInstance first(path);
            QVERIFY(first.tryAcquire());
        }
        SingleInstance again(path);
        QVERIFY(again.tryAcquire());
    }
};

TEMPULIN_TEST(TestSingleInstance)
#include "tst_SingleInstance.moc"
