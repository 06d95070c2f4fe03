/*
 * Compares the German captions and button texts of message windows with fixed expectations.
 * Captions come by two routes: dialogs are named by their message type, message boxes by the icon
 * held in their flags. Rows from the _data methods feed the test method of the same name.
 */
#include "TestRegistry.h"
#include "platform/MessageTypes.h"

#include <QTest>

class TestMessageTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dialogCaptions_data()
    {
        // The type travels as an int, which test tables hold without registration, and is cast
        // back for the call.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::newRow("error") << int(mtError) << QStringLiteral("Fehler");
        QTest::newRow("information") << int(mtInformation) << QStringLiteral("Informationen");
        QTest::newRow("confirmation") << int(mtConfirmation) << QStringLiteral("Bestätigen");
        QTest::newRow("warning") << int(mtWarning) << QStringLiteral("Warnung");
    }
    void dialogCaptions()
    {
        QFETCH(int, type);
        QFETCH(QString, caption);
        QCOMPARE(MessageTexts::dialogCaption(MessageKind(type)), caption);
    }

    void boxCaptionsFollowTheIconFlag_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("caption");
        QTest::newRow("16 error") << 16 << QStringLiteral("Fehlermeldung");
        QTest::newRow("32 question") << 32 << QStringLiteral("Bestätigung");
        // 48 is 32 and 16 together, so the icon has to be read as one value; testing single bits
        // would report an error or a question.
        QTest::newRow("48 warning") << 48 << QStringLiteral("Hinweis");
        QTest::newRow("64 information") << 64 << QStringLiteral("Information");
        QTest::newRow("64 with yes/no buttons") << (64 | MB::YESNO) << QStringLiteral("Information");
        QTest::newRow("no icon") << 0 << QString();
        // 80 contains the bits of 64 and 16 but is no icon of its own, so the caption stays empty.
        QTest::newRow("unknown icon 80") << 80 << QString();
    }
    void boxCaptionsFollowTheIconFlag()
    {
        QFETCH(int, flags);
        QFETCH(QString, caption);
        QCOMPARE(MessageTexts::boxCaption(flags), caption);
    }

    void buttonTexts()
    {
        QCOMPARE(MessageTexts::buttonText(mbOK), QStringLiteral("OK"));
        QCOMPARE(MessageTexts::buttonText(mbCancel), QStringLiteral("Abbrechen"));
        // The ampersand marks the letter that works as the keyboard shortcut.
        QCOMPARE(MessageTexts::buttonText(mbYes), QStringLiteral("&Ja"));
        QCOMPARE(MessageTexts::buttonText(mbNo), QStringLiteral("&Nein"));
    }
};

TEMPULIN_TEST(TestMessageTexts)
#include "tst_MessageTexts.moc"
