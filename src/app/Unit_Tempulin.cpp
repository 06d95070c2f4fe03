#include "app/Unit_Tempulin.h"

#include "app/FrameKeys.h"
#include "app/ProgramEnd.h"
#include "app/TrackerOutside.h"
#include "app/Unit_Startup.h"
#include "common/FormatSettings.h"
#include "common/Unit_Var.h"
#include "controls/HouseLook.h"
#include "controls/KeyPreview.h"
#include "controls/WindowPlacing.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/panels/BRVBlendPanel.h"
#include "controls/panels/VistaGradPanel.h"
#include "data/MainConnection.h"
#include "platform/HelpTopics.h"
#include "platform/Platform.h"
#include "tracking/Tracker.h"
#include "tracking/ui/TrackerControl.h"
#include "tracking/ui/Unit_DLG_Tracking.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString topBarTextOf(FrameClass frameClass)
{
    switch (frameClass) {
    case fcTracking:
        return QStringLiteral("Tempulin");
    case fcPersonen:
        return QStringLiteral("Beteiligte Personen");
    case fcProjekte:
        return QStringLiteral("Projekte und Aufgaben");
    case fcAuswertung:
        return QStringLiteral("Auswertungen");
    }
    return {};
}

} // namespace

TForm_Tempulin::TForm_Tempulin(QWidget *parent, FrameFactory aFrameFactory)
    : QMainWindow(parent)
    , FFrameFactory(std::move(aFrameFactory))
{
    setObjectName(QStringLiteral("Form_Tempulin"));
    buildComponents();
    new KeyPreview(this, [this](int aKey, Qt::KeyboardModifiers aModifiers) {
        FormKeyDown(aKey, aModifiers);
        return false; // the focused control receives the key as well
    });
}

TForm_Tempulin::~TForm_Tempulin()
{
    FormDestroy();
}

void TForm_Tempulin::buildComponents()
{
    setMinimumSize(800, 700);
    HouseLook::applyWindowLook(this);

    auto *client = new QWidget(this);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    buildTopBar(client);
    layout->addWidget(VGradPanel_Home);

    Panel_Frame = new QWidget(client);
    Panel_Frame->setObjectName(QStringLiteral("Panel_Frame"));
    auto *frameLayout = new QVBoxLayout(Panel_Frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel_Frame, 1);

    setCentralWidget(client);
    buildMenu(client);
}

void TForm_Tempulin::buildTopBar(QWidget *client)
{
    VGradPanel_Home = new TVistaGradPanel(client);
    VGradPanel_Home->setObjectName(QStringLiteral("VGradPanel_Home"));
    HouseLook::flatBand(VGradPanel_Home, 24, 15);
    VGradPanel_Home->ButtomLine = true;
    VGradPanel_Home->setCaption(QStringLiteral(" Tempulin"));
    VGradPanel_Home->setShowDate(true);
    VGradPanel_Home->setShowTime(true);
    VGradPanel_Home->setShowKW(false);
}

void TForm_Tempulin::buildMenu(QWidget *client)
{
    FMenu = std::make_unique<TileMenuActions>(*this, client, VGradPanel_Home);
    const TileMenuParts &parts = FMenu->parts();
    BlendPanel_Menu = parts.blendPanel;
    Shape_BlendLine = parts.blendLine;
    ScrollBox_BlendInfo = parts.infoBox;
    Image_BlendInfo = parts.infoImage;
    BRVTileMenu1 = parts.tileMenu;
    connect(BRVTileMenu1, &TBRVTileMenu::OnItemClick, this, &TForm_Tempulin::BRVTileMenu1ItemClick);
    connect(BRVTileMenu1, &TBRVTileMenu::OnShowMenu, this, &TForm_Tempulin::BRVTileMenu1ShowMenu);
    connect(BRVTileMenu1, &TBRVTileMenu::OnHideMenu, this, &TForm_Tempulin::BRVTileMenu1HideMenu);
    connect(BlendPanel_Menu, &TBRVBlendPanel::OnBlendIn, this, &TForm_Tempulin::BlendPanel_MenuBlendIn);
    connect(BlendPanel_Menu, &TBRVBlendPanel::OnClick, this, &TForm_Tempulin::BlendPanel_MenuClick);
    connect(BlendPanel_Menu, &TBRVBlendPanel::onResize, this, &TForm_Tempulin::BlendPanel_MenuResize);
}

bool TForm_Tempulin::FormCreate()
{
    FormatSettings::install();
    if (!SettleFoldersAndSettings(WindowPlacing::screenSize(), FPlacement))
        return false;
    move(FPlacement.left, FPlacement.top);
    resize(FPlacement.Width, FPlacement.Height);

    if (!OpenProgramDatabase())
        return false;
    // Only a start-up that got this far writes the settings back at the end;
    // one that stopped early leaves the file as the user had it.
    FSettingsRead = true;

    setWindowTitle(QStringLiteral("Tempulin (64-bit) - © 2026 Brenvale"));

    // A tracking that was running when the program last ended without closing
    // (a crash, a killed process) goes on from its first start.
    Tracker::loadState(platform().now());
    TrackingTimer = new QTimer(this);
    TrackingTimer->setObjectName(QStringLiteral("TrackingTimer"));
    TrackingTimer->setInterval(1000);
    connect(TrackingTimer, &QTimer::timeout, this, &TForm_Tempulin::TrackingTimerTick);
    TrackingTimer->start();
    FOutside = std::make_unique<TrackerOutside>(*this);
    // The top bar follows a change from any side at once, not at the next tick.
    connect(&TrackerControl::instance(), &TrackerControl::changed, this, &TForm_Tempulin::showTrackingTime);

    LastProjektID.clear();
    LastAufgabeID.clear();
    LastBereichID.clear();
    RestoreChartView = DefaultChartView(platform().now().date());
    FFirstStart = true;
    return true;
}

void TForm_Tempulin::showAsPlaced()
{
    if (FPlacement.maximized)
        showMaximized();
    else
        show();
}

void TForm_Tempulin::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The first showing stands for the first activation: a window manager may
    // never activate the window (a bare X server, a remote session).
    if (FFirstStart)
        QTimer::singleShot(0, this, &TForm_Tempulin::FormActivate);
}

void TForm_Tempulin::FormActivate()
{
    if (!FFirstStart)
        return;
    FFirstStart = false;
    // The menu is closed at once: sliding and fading it away would only hold
    // up the first page for a fifth of a second.
    BRVTileMenu1->hide();
    BlendPanel_Menu->hide();
    VGradPanel_Home->show();
    ShowFrame(fcTracking);
    TrackingTimerTick();
    FOutside->publishAfterFirstPage(FActiveFrame ? static_cast<QWidget *>(FActiveFrame) : Panel_Frame);
    // A period whose save dialog was open when the last run died is offered
    // again before anything else.
    if (Tracker::awaitsSaving())
        TDLG_Tracking::saveStoppedPeriod(this);
}

void TForm_Tempulin::ShowFrame(FrameClass aFrameClass)
{
    if (!FActiveFrame || FActiveFrameClass != aFrameClass) {
        FrameBase *frame = nullptr;
        try {
            frame = FFrameFactory ? FFrameFactory(aFrameClass, Panel_Frame) : nullptr;
        } catch (...) {
            FreeActiveFrame();
            platform().showMessage(QStringLiteral("Seite konnte nicht geladen werden!"));
            return;
        }
        // A page this version does not have leaves the current one shown.
        if (!frame)
            return;
        FreeActiveFrame();
        FActiveFrame = frame;
        FActiveFrameClass = aFrameClass;
        frame->setParent(Panel_Frame);
        Panel_Frame->layout()->addWidget(frame);
        frame->show();
        frame->raise();
    }
    setTopBarText(topBarTextOf(FActiveFrameClass));
    // The clock shows the tracking at once, not only from the next tick.
    if (FActiveFrameClass == fcTracking && TrackingState != tsStopped)
        FActiveFrame->showElapsedTime(Tracker::elapsedText(platform().now()));
}

void TForm_Tempulin::FreeActiveFrame()
{
    if (!FActiveFrame)
        return;
    FrameBase *frame = FActiveFrame;
    FActiveFrame = nullptr;
    delete frame;
}

void TForm_Tempulin::rebuildActiveFrame()
{
    if (!FActiveFrame)
        return;
    const FrameClass shown = FActiveFrameClass;
    FreeActiveFrame();
    ShowFrame(shown);
}

void TForm_Tempulin::DispatchFrameKey(TFrameKeyTyp aKeyTyp)
{
    if (!FActiveFrame || aKeyTyp == fkNone || FActiveFrameClass == fcAuswertung)
        return;
    FActiveFrame->OnKeyClicked(aKeyTyp);
}

void TForm_Tempulin::ShowHelpContext(int aTopic)
{
    platform().showHelp(HelpFolder(), aTopic);
}

bool TForm_Tempulin::trackingFrameActive() const
{
    return FActiveFrame && FActiveFrameClass == fcTracking;
}

void TForm_Tempulin::setTopBarText(const QString &text)
{
    VGradPanel_Home->setCaption(QLatin1Char(' ') + text);
}

QString TForm_Tempulin::topBarText() const
{
    return VGradPanel_Home->Caption().mid(1);
}

void TForm_Tempulin::TrackingTimerTick()
{
    showTrackingTime();
    if (FOutside)
        FOutside->tick();
}

TrackerRemote *TForm_Tempulin::remote() const
{
    return FOutside ? FOutside->remote() : nullptr;
}

void TForm_Tempulin::showTrackingTime()
{
    // The tick only redraws: the clock and the pause are measured from the
    // moments kept by the tracker, so a late or missed tick loses nothing.
    const bool trackingShown = trackingFrameActive();
    switch (TrackingState) {
    case tsRunning:
    case tsPaused: {
        const QString elapsed = Tracker::elapsedText(platform().now());
        if (trackingShown) {
            setTopBarText(QStringLiteral("Tempulin"));
            FActiveFrame->showElapsedTime(elapsed);
        } else {
            setTopBarText(TrackingState == tsRunning ? QStringLiteral("Tempulin: ") + elapsed
                                                     : QStringLiteral("Tempulin angehalten..."));
        }
        break;
    }
    case tsStopped:
        if (trackingShown)
            setTopBarText(QStringLiteral("Tempulin"));
        break;
    }
}

bool TForm_Tempulin::FormKeyDown(int aKey, Qt::KeyboardModifiers aModifiers)
{
    const TFrameKeyTyp keyTyp = FrameKeys::commandOf(aKey, aModifiers);
    if (BRVTileMenu1->isVisible()) {
        // The open menu has the keys: Enter chooses its entry and must not
        // also act on the page behind it.
        if (keyTyp == fkEscape)
            BRVTileMenu1->HideMenu();
        return keyTyp != fkNone;
    }
    DispatchFrameKey(keyTyp);
    return keyTyp != fkNone;
}

bool TForm_Tempulin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && ScrollBox_BlendInfo
        && watched == ScrollBox_BlendInfo->viewport())
        BlendPanel_MenuClick();
    return QMainWindow::eventFilter(watched, event);
}

bool TForm_Tempulin::FormCloseQuery()
{
    if (FEndWithoutQuestion || (TrackingState != tsRunning && TrackingState != tsPaused))
        return true;
    // The tracking goes on in the panel; only there, where it can be seen,
    // may the window go away without the question.
    if (CloseToTray && !FEndAsked && platform().panelAvailable()) {
        hide();
        FHiddenToTray = true;
        return false;
    }
    if (MayEndProgram()) {
        Tracker::discard(platform().now());
        return true;
    }
    if (!trackingFrameActive())
        ShowFrame(fcTracking);
    return false;
}

void TForm_Tempulin::endProgramAfterDialog()
{
    // The dialog asked the close question already, before it changed anything.
    if (TrackingState == tsRunning || TrackingState == tsPaused)
        Tracker::discard(platform().now());
    FEndWithoutQuestion = true;
    close();
}

void TForm_Tempulin::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    closeOtherWindows();
    Q_EMIT OnProgramEnd();
}

void TForm_Tempulin::closeOtherWindows()
{
    // A help window left open would keep the run alive without this window:
    // the settings unwritten and the single-copy lock held.
    QList<QPointer<QWidget>> others;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible())
            others.append(window);
    for (const QPointer<QWidget> &window : others)
        if (window)
            window->close();
}

void TForm_Tempulin::endProgram()
{
    FEndAsked = true;
    close();
    FEndAsked = false;
}

void TForm_Tempulin::showFromOutside()
{
    FHiddenToTray = false;
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void TForm_Tempulin::FormDestroy()
{
    if (FDestroyed)
        return;
    FDestroyed = true;
    // The page goes first: its destructor changes settings (the welcome panel
    // is switched off there) that must reach the file.
    FreeActiveFrame();
    if (FSettingsRead)
        WriteSettings(WindowPlacing::current(*this));
    FOutside.reset();
    if (TrackingTimer) {
        QTimer *timer = TrackingTimer;
        TrackingTimer = nullptr;
        delete timer;
    }
    CloseMainConnection();
}
