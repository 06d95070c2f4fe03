/*
 * Checks hover, click and opening behaviour of the link labels against a scripted platform, which
 * records requests instead of carrying them out. Each test gets a fresh recorder, so its call
 * counts start at zero. A click travels from the label to its OnClick signal and, for the URL and
 * mail labels, on to an openUrl entry in the recorder.
 */
#include "ControlsTestSupport.h"
#include "TestRegistry.h"

#include "controls/buttons/BRVLinkLabel.h"
#include "controls/buttons/BRVMailLabel.h"
#include "controls/buttons/BRVUrlLabel.h"
#include "platform/ScriptedPlatform.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using namespace ControlsTestSupport;

class TestLinkLabels : public QObject
{
    Q_OBJECT

    ScriptedPlatform *scripted = nullptr;

    static void moveOver(QWidget *aLabel)
    {
        // The move is built by hand and sent straight to the label, so the result doesn't depend
        // on where the real pointer is.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), aLabel->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(aLabel, &move);
    }

private Q_SLOTS:
    void init()
    {
        scripted = new ScriptedPlatform;
        setPlatform(scripted);
    }
    void cleanup()
    {
        // The platform is unset before the delete so that no pointer to the dead recorder stays
        // installed.
        setPlatform(nullptr);
        delete scripted;
    }

    void hoverUnderlinesAndDropsOtherStyles()
    {
        TBRVLinkLabel label;
        label.setText(QStringLiteral("Hilfe aufrufen"));
        // Bold is set first to show that hovering replaces the style: it is gone while the pointer
        // is over the label and doesn't come back on leaving.
        QFont bold = label.font();
        bold.setBold(true);
        label.setFont(bold);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        moveOver(&label);
        QVERIFY(label.Over());
        QVERIFY(label.font().underline());
        QVERIFY(!label.font().bold());
        leave(&label);
        QVERIFY(!label.font().underline());
        QVERIFY(!label.font().bold());
    }

    void linkLabelOnlyReportsItsClick()
    {
        TBRVLinkLabel label;
        label.setText(QStringLiteral("Festen Zeitraum wählen"));
        label.resize(150, 20);
        QSignalSpy clicks(&label, &TBRVLinkLabel::OnClick);
        click(&label);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(scripted->calls.size(), 0);
    }

    void urlLabelOpensItsAddressAfterTheClickEvent()
    {
        TBRVUrlLabel label;
        label.resize(150, 20);
        QCOMPARE(label.text(), QStringLiteral("www.brenvale.de"));
        QCOMPARE(label.toolTip(), QStringLiteral("Brenvale-Online..."));
        // -1 means that the handler never ran, which 0, the expected number of calls, could not
        // show.
        int callsAtClick = -1;
        connect(&label, &TBRVLinkLabel::OnClick, this, [&] { callsAtClick = int(scripted->calls.size()); });
        click(&label);
        // Handlers of OnClick run before the address is opened: at that moment the recorder is
        // still empty, and afterwards it holds one openUrl.
        QCOMPARE(callsAtClick, 0);
        QCOMPARE(scripted->count(QStringLiteral("openUrl")), 1);
        QCOMPARE(scripted->calls.last().text, QStringLiteral("http://www.brenvale.de"));
        // A cleared Url doesn't suppress the call; the platform is asked a second time, now with
        // empty text.
        label.Url.clear();
        click(&label);
        QCOMPARE(scripted->count(QStringLiteral("openUrl")), 2);
        QCOMPARE(scripted->calls.last().text, QString());
    }

    void mailLabelOpensAMessage()
    {
        TBRVMailLabel label;
        label.resize(150, 20);
        QCOMPARE(label.text(), QStringLiteral("info@brenvale.de"));
        QCOMPARE(label.MailAdress, QStringLiteral("mailto:info@brenvale.de"));
        click(&label);
        QCOMPARE(scripted->calls.last().kind, QStringLiteral("openUrl"));
        QCOMPARE(scripted->calls.last().text, QStringLiteral("mailto:info@brenvale.de"));
        label.MailAdress = QStringLiteral("a@b.de?bcc=x@y.de");
        click(&label);
        QVERIFY(!scripted->calls.last().text.contains(QLatin1Char('?')));
    }
};

TEMPULIN_TEST(TestLinkLabels)
#include "tst_LinkLabels.moc"
