/*
 * Shows the tracking page: a tool bar, a title line, a centred panel with the clock or the welcome
 * text, and a status band. Clicks go to TrackerControl, and the page redraws from TrackingState
 * when changed or stopped arrives, so it also follows actions made elsewhere. After a click the
 * handlers call showState themselves, because a checkable button toggles on its own even if the
 * tracker refuses. ShowWelcome is shared by all pages and picks the centred panel; the destructor
 * clears it.
 */
#include "tracking/ui/Unit_Frame_Tracking.h"

#include "common/FormatSettings.h"
#include "common/Unit_Var.h"
#include "controls/BRVGraphics.h"
#include "controls/HouseLook.h"
#include "controls/buttons/BRVLinkLabel.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/panels/VistaGradPanel.h"
#include "platform/HelpTopics.h"
#include "platform/Platform.h"
#include "tracking/ui/TrackerControl.h"
#include "tracking/ui/TrackingClock.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr QSize TrackingPanelSize(361, 201);
constexpr QSize WelcomePanelSize(500, 300);

const QString sStartHintStart = QStringLiteral("Tempulin starten");
const QString sStartHintResume = QStringLiteral("Tempulin fortsetzen");

// The label belongs to parent. Just the text colour changes, in a copy of the label's own palette;
// a background is left to the caller, as with the title.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, int pixels, QRgb aColor)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(HouseLook::font(pixels));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, HouseLook::color(aColor));
    label->setPalette(colours);
    return label;
}

QString startedText()
{
    return QStringLiteral("Tempulin gestartet: ") + FormatSettings::shortDateTime(TrackingStart);
}

} // namespace

TFrame_Tracking::TFrame_Tracking(QWidget *owner)
    : FrameBase(owner)
{
    setObjectName(QStringLiteral("Frame_Tracking"));
    HouseLook::applyWindowLook(this);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildToolBar();
    column->addWidget(BRVToolBar_Home);
    buildTitle();
    column->addWidget(Label_Tracking_Title);

    Panel_Client = new QWidget(this);
    Panel_Client->setObjectName(QStringLiteral("Panel_Client"));
    // The panels inside Panel_Client are placed by hand and not by a layout, so its size changes
    // have to be caught here to keep them centred.
    Panel_Client->installEventFilter(this);
    buildTrackingPanel(Panel_Client);
    // The stretch of 1 gives this area the height that the tool bar, the title and the status band
    // leave over.
    column->addWidget(Panel_Client, 1);

    VGradPanel_Tracking_Status = new TVistaGradPanel(this);
    VGradPanel_Tracking_Status->setObjectName(QStringLiteral("VGradPanel_Tracking_Status"));
    HouseLook::flatBand(VGradPanel_Tracking_Status, 21, 13);
    VGradPanel_Tracking_Status->setCaption(QStringLiteral("Keine Tempulin"));
    column->addWidget(VGradPanel_Tracking_Status);

    connect(TB_Menu, &QToolButton::clicked, this, &TFrame_Tracking::TB_MenuClick);
    connect(TB_Tracking_Start, &QToolButton::clicked, this, &TFrame_Tracking::TB_Tracking_StartClick);
    connect(TB_Tracking_Pause, &QToolButton::clicked, this, &TFrame_Tracking::TB_Tracking_PauseClick);
    connect(TB_Tracking_Stop, &QToolButton::clicked, this, &TFrame_Tracking::TB_Tracking_StopClick);

    // Whether anything can be tracked is decided once, when the page opens.
    const QString whyNot = TrackerControl::whyNotTrackable();
    // Kept for TB_Tracking_StartClick, which asks this flag and not the database.
    FCanTracking = whyNot.isEmpty();
    ShowTitle(whyNot);
    for (BRVToolButton *button : {TB_Tracking_Start, TB_Tracking_Pause, TB_Tracking_Stop})
        button->setEnabled(FCanTracking);
    // Takes over the tracker's present state, as a tracking may already be running or paused when
    // the page opens and no signal will come for that.
    showState();
    FrameResize();
    // The panel icon's menu and the session bus steer the same tracker.
    TrackerControl &control = TrackerControl::instance();
    // The control is static and outlives the page. With the page as receiver, and as context of
    // the lambda below, Qt drops both connections when the page is destroyed.
    connect(&control, &TrackerControl::changed, this, &TFrame_Tracking::showState);
    connect(&control, &TrackerControl::stopped, this, [this] {
        // Set before the redraw, which picks its text by it: the changed signal just before this
        // one may still have shown "Keine Tempulin", and now "Tempulin beendet" replaces it.
        FStoppedShown = true;
        showState();
    });
}

TFrame_Tracking::~TFrame_Tracking()
{
    // The welcome panel shows only until the first tracking page is closed.
    ShowWelcome = false;
}

void TFrame_Tracking::buildToolBar()
{
    BRVMenuDesigner_Tracking = new TBRVMenuDesigner(this);
    BRVMenuDesigner_Tracking->setMenuDesign(mdMODERN);
    BRVToolBar_Home = new TBRVToolBar(this);
    BRVToolBar_Home->setObjectName(QStringLiteral("BRVToolBar_Home"));
    BRVToolBar_Home->setMenuDesigner(BRVMenuDesigner_Tracking);
    BRVToolBar_Home->setFixedHeight(44);
    BRVToolBar_Home->setShowCaptions(true);
    BRVToolBar_Home->setFont(HouseLook::toolBarFont());
    BRVToolBar_Home->setShowBottomLine(true);
    // The order must match the image numbers given to AddButton below: 0 menu, 1 start, 2 pause, 3
    // stop.
    BRVToolBar_Home->setImages({BRVGraphics::themeImage(QStringLiteral("application-menu"), 24),
                                BRVGraphics::themeImage(QStringLiteral("media-playback-start"), 24),
                                BRVGraphics::themeImage(QStringLiteral("media-playback-pause"), 24),
                                BRVGraphics::themeImage(QStringLiteral("media-playback-stop"), 24)});
    TB_Menu = BRVToolBar_Home->AddButton(QStringLiteral("  Menü  "), 0, QStringLiteral("Hauptmenü einblenden"));
    TB_Menu->setObjectName(QStringLiteral("TB_Menu"));
    BRVToolBar_Home->AddSeparator();
    TB_Tracking_Start = BRVToolBar_Home->AddButton(QStringLiteral("  Start  "), 1, sStartHintStart);
    TB_Tracking_Start->setObjectName(QStringLiteral("TB_Tracking_Start"));
    TB_Tracking_Pause = BRVToolBar_Home->AddButton(QStringLiteral("  Pause  "), 2, QStringLiteral("Tempulin anhalten"));
    TB_Tracking_Pause->setObjectName(QStringLiteral("TB_Tracking_Pause"));
    TB_Tracking_Stop = BRVToolBar_Home->AddButton(QStringLiteral("   Stop   "), 3, QStringLiteral("Tempulin beenden"));
    TB_Tracking_Stop->setObjectName(QStringLiteral("TB_Tracking_Stop"));
    // Start and Pause stay down while they hold; the state decides, not the click.
    for (BRVToolButton *button : {TB_Tracking_Start, TB_Tracking_Pause, TB_Tracking_Stop})
        button->setCheckable(true);
}

void TFrame_Tracking::buildTitle()
{
    Label_Tracking_Title = makeLabel(this, QStringLiteral("Label_Tracking_Title"), QString(), 16, HouseLook::White);
    Label_Tracking_Title->setFixedHeight(24);
    // A QLabel inside another widget does not fill its background from its palette unless this is
    // set.
    Label_Tracking_Title->setAutoFillBackground(true);
    Label_Tracking_Title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TFrame_Tracking::buildTrackingPanel(QWidget *client)
{
    Panel_Tracking = new QWidget(client);
    Panel_Tracking->setObjectName(QStringLiteral("Panel_Tracking"));
    Panel_Tracking->resize(TrackingPanelSize);
    Label_TrackingInfo
        = makeLabel(Panel_Tracking, QStringLiteral("Label_TrackingInfo"), QString(), 16, HouseLook::Text);
    // With 24 on the left and a width of 313, another 24 remain of the panel's 361. The clock
    // below gets the same width from applyLook, so only its position is set here.
    Label_TrackingInfo->setGeometry(24, 16, 313, 28);
    Label_TrackingTime = new QLabel(TrackingClock::restText(), Panel_Tracking);
    Label_TrackingTime->setObjectName(QStringLiteral("Label_TrackingTime"));
    TrackingClock::applyLook(Label_TrackingTime);
    Label_TrackingTime->move(24, 56);
    Label_TrackingTime->setAccessibleDescription(QStringLiteral("Laufzeit der Tempulin"));
}

void TFrame_Tracking::buildWelcomePanel(QWidget *client)
{
    // Built without a call to show; FrameResize does that after placing it.
    Panel_Start = new QWidget(client);
    Panel_Start->setObjectName(QStringLiteral("Panel_Start"));
    Panel_Start->resize(WelcomePanelSize);
    auto *column = new QVBoxLayout(Panel_Start);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(makeLabel(Panel_Start, QStringLiteral("Label_Start_Title"),
                                QStringLiteral("Willkommen bei Ihrer Tempulin"), 21, HouseLook::Accent));
    const struct {
        const char *icon;
        QString text;
    } lines[] = {
        {"system-users",
         QStringLiteral("Bitte legen Sie zuerst die beteiligten Personen und Bereiche fest, um sie "
                        "später in den Projekten zuweisen zu können.")},
        {"view-list-tree",
         QStringLiteral("Vor dem Erfassen der Zeit muss mindestens ein Projekt und die "
                        "entsprechende Aufgabe erstellt worden sein.")},
        {"help-contents",
         QStringLiteral("Bitte schauen Sie sich auch die Datenstruktur in der Hilfe an, um die "
                        "Arbeitsweise des Programms besser zu verstehen.")},
    };
    // The picture's name reads the number and the label's name raises it afterwards, so a row
    // shares one: Image_Start1 goes with Label_Start1, up to 3.
    int number = 1;
    for (const auto &line : lines) {
        // Created without a parent; addLayout at the end of the loop hands it to the column.
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        auto *picture = new QLabel(Panel_Start);
        picture->setObjectName(QStringLiteral("Image_Start%1").arg(number));
        picture->setFixedSize(32, 32);
        picture->setPixmap(BRVGraphics::keyedPixmap(BRVGraphics::themeImage(QLatin1String(line.icon), 32)));
        QLabel *text
            = makeLabel(Panel_Start, QStringLiteral("Label_Start%1").arg(number++), line.text, 16, HouseLook::Text);
        text->setWordWrap(true);
        row->addWidget(picture, 0, Qt::AlignTop);
        row->addWidget(text, 1);
        column->addLayout(row);
    }
    LinkLabel_Hilfe = new TBRVLinkLabel(Panel_Start);
    LinkLabel_Hilfe->setObjectName(QStringLiteral("LinkLabel_Hilfe"));
    LinkLabel_Hilfe->setText(QStringLiteral("Hilfe aufrufen"));
    LinkLabel_Hilfe->setFont(HouseLook::font(16));
    LinkLabel_Hilfe->setFontColor(HouseLook::color(HouseLook::Heading));
    column->addWidget(LinkLabel_Hilfe, 0, Qt::AlignLeft);
    // Takes up the spare height at the bottom, so that the rows and the link stay together at the
    // top.
    column->addStretch(1);
    connect(LinkLabel_Hilfe, &TBRVLinkLabel::OnClick, this, &TFrame_Tracking::LinkLabel_HilfeClick);
}

void TFrame_Tracking::ShowTitle(const QString &aWhyNotTrackable)
{
    // An empty reason means that tracking is possible. Otherwise the reason itself becomes the
    // title, on the warning colour; the space in front keeps the text off the edge.
    const bool trackable = aWhyNotTrackable.isEmpty();
    Label_Tracking_Title->setText(QLatin1Char(' ') + (trackable ? QStringLiteral("Tempulin") : aWhyNotTrackable));
    HouseLook::paintBackground(Label_Tracking_Title, trackable ? HouseLook::Accent : HouseLook::Warning,
                               HouseLook::White);
}

void TFrame_Tracking::showState()
{
    // setChecked does not emit clicked, so setting the buttons here cannot start, pause or stop
    // anything.
    TB_Tracking_Start->setChecked(TrackingState == tsRunning);
    TB_Tracking_Pause->setChecked(TrackingState == tsPaused);
    // Stop is checkable like the others and goes down when clicked, but no state holds it there.
    TB_Tracking_Stop->setChecked(false);
    // The same button starts and resumes, so its hint has to follow the state.
    TB_Tracking_Start->setToolTip(TrackingState == tsPaused ? sStartHintResume : sStartHintStart);
    switch (TrackingState) {
    case tsRunning:
        Label_TrackingInfo->setText(startedText());
        break;
    case tsPaused:
        Label_TrackingInfo->setText(QStringLiteral("Tempulin angehalten"));
        break;
    case tsStopped:
        // A tracking stopped while the page is shown leaves its word there.
        Label_TrackingInfo->setText(FStoppedShown ? QStringLiteral("Tempulin beendet")
                                                  : QStringLiteral("Keine Tempulin"));
        break;
    }
}

void TFrame_Tracking::OnKeyClicked(TFrameKeyTyp aKeyTyp)
{
    Q_UNUSED(aKeyTyp)
}

void TFrame_Tracking::showElapsedTime(const QString &text)
{
    // The page does no timing of its own: it shows the finished text it is given, and the resting
    // text until the first call.
    Label_TrackingTime->setText(text);
}

bool TFrame_Tracking::eventFilter(QObject *watched, QEvent *event)
{
    // When the resize event arrives the panel already has its new size, so FrameResize can measure
    // it at once. The event is still passed on below, for the panel to handle as usual.
    if (watched == Panel_Client && event->type() == QEvent::Resize)
        FrameResize();
    return FrameBase::eventFilter(watched, event);
}

void TFrame_Tracking::FrameResize()
{
    // The welcome panel is built when it is first shown: only the very first
    // start shows it, and its link is laid out once in the desktop's font
    // before its own, which loads two fonts no other part of the page uses.
    if (ShowWelcome && !Panel_Start)
        buildWelcomePanel(Panel_Client);
    // hidden is null as long as the welcome panel has not been built, which is the case on a page
    // opened after ShowWelcome was cleared; hence the check before hide.
    QWidget *shown = ShowWelcome ? Panel_Start : Panel_Tracking;
    QWidget *hidden = ShowWelcome ? Panel_Tracking : Panel_Start;
    if (hidden)
        hidden->hide();
    // Half the free space on each side, in whole pixels: in an area of 800 by 600 the 361 by 201
    // panel goes to 400 - 180 = 220 and 300 - 100 = 200. In an area narrower than the panel x
    // turns negative, and both sides are cut off alike.
    shown->move(Panel_Client->width() / 2 - shown->width() / 2, Panel_Client->height() / 2 - shown->height() / 2);
    // A child created after its parent became visible stays hidden until it is shown explicitly,
    // which concerns a welcome panel built just now.
    shown->show();
    shown->raise();
}

void TFrame_Tracking::TB_MenuClick()
{
    if (MainTileMenu)
        MainTileMenu->ShowMenu();
}

void TFrame_Tracking::TB_Tracking_StartClick()
{
    // While a tracking runs, start returns false and no changed follows, although Qt has already
    // released the button; the redraw below presses it again.
    if (FCanTracking)
        TrackerControl::instance().start();
    // A click on a button that holds already must not release it.
    showState();
}

void TFrame_Tracking::TB_Tracking_PauseClick()
{
    TrackerControl &control = TrackerControl::instance();
    // Time away up to the click is asked about before the pause acts on it.
    control.askAbsence(this);
    // In any state but running this returns false without a signal, so the redraw after it is what
    // puts the button right.
    control.pause();
    showState();
}

void TFrame_Tracking::TB_Tracking_StopClick()
{
    // Releases the button before any question opens. Answering "Nein" makes stop return without a
    // signal, so nothing later would do it.
    showState();
    TrackerControl &control = TrackerControl::instance();
    // Asked before stop, which takes the end moment and opens the save dialog with the period as
    // it then stands.
    control.askAbsence(this);
    // The true asks for confirmation first. The page also owns the save dialog that follows, and a
    // successful stop redraws it through the signals.
    control.stop(this, true);
}

void TFrame_Tracking::LinkLabel_HilfeClick()
{
    platform().showHelp(HelpFolder(), htTracking);
}
