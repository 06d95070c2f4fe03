/*
 * Checks how typed text becomes a link to open. Web addresses are trimmed, completed or refused,
 * and mail addresses are wrapped whole into a mailto link.
 */
#include "TestRegistry.h"
#include "platform/ShellLinks.h"

#include <QTest>

class TestShellLinks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void webAddresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("url"); // empty: refused
        QTest::newRow("bare host") << "www.example.de"
                                   << "http://www.example.de";
        // Surrounding blanks go, while scheme and query stay as typed.
        QTest::newRow("https kept") << " https://example.de/a?b=1 "
                                    << "https://example.de/a?b=1";
        // Only web schemes pass: another scheme or a local path gives an invalid URL rather than a
        // repaired one.
        QTest::newRow("file scheme refused") << "file:///etc/passwd"
                                             << "";
        QTest::newRow("javascript refused") << "javascript:alert(1)"
                                            << "";
        QTest::newRow("local path refused") << "/usr/bin/xterm"
                                            << "";
        QTest::newRow("empty") << "   "
                               << "";
    }
    void webAddresses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, url);
        const QUrl result = ShellLinks::webUrl(typed);
        // A refused address counts as empty text, so one column covers both outcomes.
        QCOMPARE(result.isValid() ? result.toString() : QString(), url);
    }

    void mailAddressIsThePathOfTheLink()
    {
        QCOMPARE(ShellLinks::mailUrl(QStringLiteral(" info@example.de ")).toString(),
                 QStringLiteral("mailto:info@example.de"));
        // Text that looks like extra header fields stays part of the address.
        const QUrl tricky = ShellLinks::mailUrl(QStringLiteral("a@b.de?bcc=x@y.de"));
        // The question mark must not start a query, or the rest would be read as a bcc field.
        QCOMPARE(tricky.query(), QString());
        // Without an address there is no link, not a bare "mailto:".
        QVERIFY(!ShellLinks::mailUrl(QString()).isValid());
    }
};

TEMPULIN_TEST(TestShellLinks)
#include "tst_ShellLinks.moc"
