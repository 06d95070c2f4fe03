#include "TestRegistry.h"
#include "platform/IdleAnswer.h"

#include <QTest>

// What an idle service on the session bus may answer; anything but a sensible
// number of milliseconds turns the idle question off.
class TestIdleAnswer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsOnlySensibleNumbers_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<qint64>("idle"); // -1: not to be trusted
        QTest::newRow("unsigned 64 bit, as the monitor sends it") << QVariant(quint64(125000)) << qint64(125000);
        QTest::newRow("unsigned 32 bit") << QVariant(uint(0)) << qint64(0);
        QTest::newRow("signed") << QVariant(qint64(900000)) << qint64(900000);
        QTest::newRow("negative") << QVariant(-5) << qint64(-1);
        QTest::newRow("a year and more") << QVariant(quint64(400) * 24 * 3600 * 1000) << qint64(-1);
        QTest::newRow("largest unsigned") << QVariant(~quint64(0)) << qint64(-1);
        QTest::newRow("text") << QVariant(QStringLiteral("125000")) << qint64(-1);
        QTest::newRow("floating point") << QVariant(1.5) << qint64(-1);
        QTest::newRow("no value") << QVariant() << qint64(-1);
    }
    void readsOnlySensibleNumbers()
    {
        QFETCH(QVariant, answer);
        QFETCH(qint64, idle);
        QCOMPARE(ReadIdleAnswer(answer).value_or(-1), idle);
    }
};

TEMPULIN_TEST(TestIdleAnswer)
#include "tst_IdleAnswer.moc"
