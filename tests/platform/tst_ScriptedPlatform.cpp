#include "TestRegistry.h"
#include "platform/ScriptedPlatform.h"

#include <QTest>

class TestScriptedPlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answersComeFromTheQueueThenNonCommittal()
    {
        ScriptedPlatform p;
        p.answerNextMessage(mrYes);
        QCOMPARE(p.messageDlg(QStringLiteral("Löschen?"), mtConfirmation, mbYes | mbNo), int(mrYes));
        // The queue is empty now, so a yes/no question gets No; the calls below fall back to OK
        // and Cancel.
        QCOMPARE(p.messageDlg(QStringLiteral("Löschen?"), mtConfirmation, mbYes | mbNo), int(mrNo));
        QCOMPARE(p.messageDlg(QStringLiteral("Fehler!"), mtError, mbOK), int(mrOk));
        QCOMPARE(p.messageBox(QStringLiteral("x"), MB::ICONINFORMATION | MB::OKCANCEL), ID::CANCEL);
        QCOMPARE(p.saveFileName({}), QString());

        const RecordedCall last = p.lastMessage();
        QCOMPARE(last.kind, QStringLiteral("messageBox"));
        QCOMPARE(last.caption, QStringLiteral("Information"));
        // Three dialogs and one box; the file question is not counted as a message.
        QCOMPARE(p.messages().size(), 4);
        QCOMPARE(p.messages().at(2).caption, QStringLiteral("Fehler"));
    }

    void installedPlatformServesShowMessageBox()
    {
        ScriptedPlatform p;
        setPlatform(&p);
        ShowMessageBox(QStringLiteral("kein Drucker"), MB::ICONINFORMATION);
        // Uninstalled before the local object goes; from here platform() has nothing to return and
        // throws.
        setPlatform(nullptr);
        QCOMPARE(p.messageTexts(), QStringList {QStringLiteral("kein Drucker")});
        QVERIFY_THROWS_EXCEPTION(std::logic_error, platform());
    }
};

TEMPULIN_TEST(TestScriptedPlatform)
#include "tst_ScriptedPlatform.moc"
