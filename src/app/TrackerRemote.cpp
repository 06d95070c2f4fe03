#include "app/TrackerRemote.h"

#include "common/FormatSettings.h"
#include "common/HouseLookColours.h"
#include "common/Unit_Var.h"
#include "controls/BRVGraphics.h"
#include "platform/Platform.h"
#include "tracking/Absence.h"
#include "tracking/Tracker.h"
#include "tracking/ui/TrackerControl.h"

#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

QString stateName(TTrackingState state)
{
    switch (state) {
    case tsRunning:
        return QStringLiteral("running");
    case tsPaused:
        return QStringLiteral("paused");
    case tsStopped:
        break;
    }
    return QStringLiteral("stopped");
}

constexpr std::initializer_list<int> PanelSizes = {16, 22, 24, 32, 48, 64};

// The program's picture with the state in its lower right corner: the play
// symbol while running, the pause symbol while paused; grey while stopped.
QIcon stateIcon(TTrackingState state)
{
    const QIcon program = BRVGraphics::themeIcon(QStringLiteral("tempulin"), PanelSizes);
    QIcon shown;
    for (const int size : PanelSizes) {
        QPixmap picture = program.pixmap(QSize(size, size), state == tsStopped ? QIcon::Disabled : QIcon::Normal);
        if (state != tsStopped) {
            const int badge = size * 5 / 8;
            const QRect corner(size - badge, size - badge, badge, badge);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(HouseLook::color(HouseLook::White));
            painter.drawEllipse(corner);
            const QString symbol
                = state == tsRunning ? QStringLiteral("media-playback-start") : QStringLiteral("media-playback-pause");
            painter.drawImage(corner.adjusted(1, 1, -1, -1), BRVGraphics::themeImage(symbol, badge));
        }
        shown.addPixmap(picture);
    }
    return shown;
}

} // namespace

TrackerRemote::TrackerRemote(QWidget *window)
    : QObject(window)
    , FWindow(window)
    , FLastState(stateName(TrackingState))
{
    connect(&TrackerControl::instance(), &TrackerControl::changed, this, &TrackerRemote::announce);
}

TrackerRemote::~TrackerRemote() = default;

QString TrackerRemote::toolTipText(const QDateTime &now)
{
    if (TrackingState == tsStopped)
        return QStringLiteral("Keine Tempulin");
    return (TrackingState == tsRunning ? QStringLiteral("Tempulin läuft") : QStringLiteral("Tempulin angehalten"))
        + QLatin1Char('\n') + Tracker::elapsedText(now) + QLatin1Char('\n') + QStringLiteral("Tempulin gestartet: ")
        + FormatSettings::shortDateTime(TrackingStart);
}

TrackerSnapshot TrackerRemote::snapshot()
{
    const QDateTime now = platform().now();
    TrackerSnapshot shown;
    shown.state = stateName(TrackingState);
    if (TrackingState != tsStopped) {
        shown.started = TrackingStart;
        shown.elapsedSeconds = Tracker::elapsedSeconds(now);
    }
    shown.toolTip = toolTipText(now);
    QIcon &icon = FIcons[TrackingState];
    if (icon.isNull())
        icon = stateIcon(TrackingState);
    shown.icon = icon;
    return shown;
}

bool TrackerRemote::canTrack()
{
    return TrackerControl::whyNotTrackable().isEmpty();
}

QString TrackerRemote::command(RemoteCommand aCommand, RemoteOrigin origin)
{
    const QDateTime sent = platform().now();
    // The caller learns at once why a command cannot be, even when it would wait.
    const QString whyNot = whyRefused(aCommand);
    if (!whyNot.isEmpty())
        return whyNot;
    // Bringing the window up cuts into nothing.
    if (aCommand == RemoteCommand::Show) {
        Q_EMIT showRequested();
        return {};
    }
    // The person may be back just now: time away up to a pause or a stop is
    // asked about first, at the next tick, and the command waits for it.
    if (aCommand == RemoteCommand::Pause || aCommand == RemoteCommand::Stop)
        TrackerControl::instance().absenceOpen();
    if (mustWait()) {
        FWaiting.enqueue({aCommand, origin, sent});
        return {};
    }
    run(aCommand, origin, sent);
    return {};
}

QString TrackerRemote::whyRefused(RemoteCommand command) const
{
    if (command == RemoteCommand::Start)
        return TrackerControl::whyNotTrackable();
    if (command != RemoteCommand::Pause && command != RemoteCommand::Stop)
        return {};
    // A Start waiting before it will have started a tracking by then.
    const bool startWaits = std::any_of(FWaiting.cbegin(), FWaiting.cend(),
                                        [](const Waiting &waiting) { return waiting.command == RemoteCommand::Start; });
    if (TrackingState == tsStopped && !startWaits)
        return QStringLiteral("Keine Tempulin gestartet");
    return {};
}

void TrackerRemote::run(RemoteCommand command, RemoteOrigin origin, const QDateTime &at)
{
    TrackerControl &control = TrackerControl::instance();
    switch (command) {
    case RemoteCommand::Start:
        // Projects may have gone while the command waited.
        if (canTrack())
            control.start(at);
        break;
    case RemoteCommand::Pause:
        control.pause(at);
        break;
    case RemoteCommand::Stop:
        if (TrackingState == tsStopped)
            break;
        Q_EMIT showRequested();
        // The save dialog opens after the caller has its answer: a call on
        // the bus returns at once, a menu is closed first. What comes in
        // meanwhile waits for the dialog.
        FStopPending = true;
        QTimer::singleShot(0, this, [this, origin, at] {
            FStopPending = false;
            TrackerControl::instance().stop(FWindow, origin == RemoteOrigin::Panel, at);
        });
        break;
    case RemoteCommand::Show:
        Q_EMIT showRequested();
        break;
    case RemoteCommand::Quit:
        Q_EMIT quitRequested();
        break;
    }
}

bool TrackerRemote::blocked() const
{
    return FStopPending || platform().modalOpen() || (TrackingState == tsRunning && Absence::openQuestion());
}

bool TrackerRemote::mustWait() const
{
    return !FWaiting.isEmpty() || blocked();
}

void TrackerRemote::runWaiting()
{
    while (!FWaiting.isEmpty() && !blocked()) {
        const Waiting next = FWaiting.dequeue();
        // What was done while it waited (an answer about time away that
        // stopped the tracking at its start) stays before it.
        run(next.command, next.origin, std::max(next.sent, TrackingLastChange));
    }
}

void TrackerRemote::tick()
{
    runWaiting();
    if (stateName(TrackingState) != FLastState)
        announce();
    else if (TrackingState != tsStopped)
        platform().trackerChanged(false);
}

void TrackerRemote::announce()
{
    const QString state = stateName(TrackingState);
    const bool stateChanged = state != FLastState;
    FLastState = state;
    platform().trackerChanged(stateChanged);
}
