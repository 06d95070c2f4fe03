/*
 * Checks the pure functions that turn typed contact data into links, without a database or
 * widgets. Mail and web tests are table-driven: the _data method supplies typed text and expected
 * link, and an empty link means that the function must return an invalid URL. The map tests cover
 * which address fields count as missing, the message built from their names, and the encoding of
 * the query.
 */
#include "TestRegistry.h"
#include "contacts/PersonLinks.h"

#include <QTest>

class TestPersonLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mail_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("link"); // "" when nothing may be opened
        QTest::newRow("blanks around") << "  erika@example.de "
                                       << "mailto:erika@example.de";
        // The question mark becomes %3F and stays part of the address. Left as it is, it would
        // start a query and hand the mail program a further field.
        QTest::newRow("query typed in") << "erika@example.de?attach=/etc/passwd"
                                        << "mailto:erika@example.de%3Fattach=/etc/passwd";
        // The umlaut is encoded as its two UTF-8 bytes, C3 and B6.
        QTest::newRow("umlaut") << "jörg@example.de"
                                << "mailto:j%C3%B6rg@example.de";
        QTest::newRow("blanks only") << "   "
                                     << "";
    }
    void mail()
    {
        QFETCH(QString, typed);
        QFETCH(QString, link);
        const QUrl url = PersonMailUrl(typed);
        // An invalid URL is mapped to an empty string, so one column can state both the expected
        // link and its absence. FullyEncoded keeps the percent signs visible for the comparison.
        QCOMPARE(url.isValid() ? url.toString(QUrl::FullyEncoded) : QString(), link);
        if (url.isValid())
            QVERIFY(!url.hasQuery());
    }

    void web_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("link");
        // Text without a scheme gets https, after the blanks around it are removed.
        QTest::newRow("bare www") << " www.example.de "
                                  << "https://www.example.de";
        // A plain URL parser would take "example.de" before the colon for a scheme. The expected
        // link shows that it must be read as host and port.
        QTest::newRow("host with port") << "example.de:8080/seite"
                                        << "https://example.de:8080/seite";
        QTest::newRow("http kept") << "http://example.de/a?b=c"
                                   << "http://example.de/a?b=c";
        // A typed scheme is recognised in capitals too and comes out in lower case, without a
        // second https in front.
        QTest::newRow("https kept") << "HTTPS://example.de"
                                    << "https://example.de";
        // This and the next two rows carry a scheme other than http or https and must give no
        // link, even though each is a well-formed URL.
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("mail scheme") << "mailto:erika@example.de"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void web()
    {
        QFETCH(QString, typed);
        QFETCH(QString, link);
        const QUrl url = PersonWebUrl(typed);
        QCOMPARE(url.isValid() ? url.toString(QUrl::FullyEncoded) : QString(), link);
    }

    void missingMapFields_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("strasse");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("all there") << "12345"
                                   << "Musterstadt"
                                   << "Am Markt 1" << QStringList();
        QTest::newRow("no postal code") << ""
                                        << "Musterstadt"
                                        << "Am Markt 1" << QStringList {"Plz"};
        QTest::newRow("nothing") << ""
                                 << ""
                                 << "" << QStringList {"Plz", "Ort", "Straße"};
        // Fields are tested for being empty, without trimming: a single blank counts as filled in.
        QTest::newRow("blanks count") << " "
                                      << " "
                                      << " " << QStringList();
    }
    void missingMapFields()
    {
        QFETCH(QString, plz);
        QFETCH(QString, ort);
        QFETCH(QString, strasse);
        QFETCH(QStringList, missing);
        QCOMPARE(MissingMapFields(plz, ort, strasse), missing);
    }

    void missingMapFieldsText()
    {
        // Each name ends with a line break, the last one included.
        QCOMPARE(MissingMapFieldsText({"Plz", "Ort", "Straße"}),
                 QStringLiteral("Folgende Angaben sind erforderlich:\r\n\r\nPlz\r\nOrt\r\nStraße\r\n"));
    }

    void mapsLinkEncodesTheWholeQuery()
    {
        const QUrl plain = PersonMapsUrl("12345", "Musterstadt", "Am Markt 1");
        QVERIFY(plain.isValid());
        // Compares the end of the link, so the map service's address is not fixed here. Blanks
        // become %20, while the comma between town and street stays.
        QVERIFY(plain.toString(QUrl::FullyEncoded).endsWith("?q=12345%20Musterstadt,Am%20Markt%201"));
        // Here the parts contain the characters that structure a URL. Encoded as %26, %3D, %23 and
        // %3F they stay inside the one q value; a bare # would cut off the rest as a fragment.
        const QUrl hostile = PersonMapsUrl("1&x=2", "#Ort", "Weg?a=b");
        QCOMPARE(hostile.query(QUrl::FullyEncoded), QStringLiteral("q=1%26x%3D2%20%23Ort,Weg%3Fa%3Db"));
        QVERIFY(!hostile.hasFragment());
    }
};

TEMPULIN_TEST(TestPersonLinks)
#include "tst_PersonLinks.moc"
