/*
 * Puts an icon with a menu into the system tray and passes clicks to the RemoteTarget as commands
 * of origin Panel. What it shows is read from the target's snapshot, so it keeps no tracker state
 * of its own. The target is not owned and must outlive this object.
 */
#include "platform/qt/PanelIcon.h"

#include "platform/RemoteTarget.h"

#include <QMenu>
#include <QSystemTrayIcon>

PanelIcon::PanelIcon(RemoteTarget *target)
    : FTarget(target)
    , FMenu(std::make_unique<QMenu>())
    , FIcon(std::make_unique<QSystemTrayIcon>())
{
    // The menu comes before refresh: showChecks writes through FStart and FPause, which are null
    // until buildMenu has run.
    buildMenu();
    // The tray icon does not take ownership of the menu. FMenu is declared before FIcon, so the
    // icon is destroyed first.
    FIcon->setContextMenu(FMenu.get());
    connect(FIcon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Other reasons, such as the context click that opens the menu, send no command.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            FTarget->command(RemoteCommand::Show, RemoteOrigin::Panel);
    });
    refresh(true);
    FIcon->show();
}

PanelIcon::~PanelIcon()
{
    FIcon->hide();
}

bool PanelIcon::available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void PanelIcon::buildMenu()
{
    FMenu->setObjectName(QStringLiteral("PanelMenu"));
    const auto add = [this](const QString &text, RemoteCommand request) {
        QAction *action = FMenu->addAction(text);
        connect(action, &QAction::triggered, this, [this, request] {
            FTarget->command(request, RemoteOrigin::Panel);
            // A click on Start while running would otherwise take its tick away.
            showChecks(FTarget->snapshot().state);
        });
        return action;
    };
    FStart = add(QStringLiteral("Start"), RemoteCommand::Start);
    FPause = add(QStringLiteral("Pause"), RemoteCommand::Pause);
    FStop = add(QStringLiteral("Stop"), RemoteCommand::Stop);
    // Start and Pause show which of them holds, as the tracker's buttons do.
    FStart->setCheckable(true);
    FPause->setCheckable(true);
    FMenu->addSeparator();
    add(QStringLiteral("Tempulin anzeigen"), RemoteCommand::Show);
    FMenu->addSeparator();
    add(QStringLiteral("Beenden"), RemoteCommand::Quit);
    // Projects and tasks may have come or gone since the last look.
    connect(FMenu.get(), &QMenu::aboutToShow, this, &PanelIcon::updateMenu);
    updateMenu();
}

void PanelIcon::updateMenu()
{
    const bool canTrack = FTarget->canTrack();
    // Show and Quit stay enabled even when tracking is not possible.
    for (QAction *action : {FStart, FPause, FStop})
        action->setEnabled(canTrack);
    showChecks(FTarget->snapshot().state);
}

void PanelIcon::showChecks(const QString &state)
{
    // A state other than "running" or "paused" clears both ticks.
    FStart->setChecked(state == QLatin1String("running"));
    FPause->setChecked(state == QLatin1String("paused"));
}

void PanelIcon::refresh(bool stateChanged)
{
    // One snapshot serves picture, ticks and tooltip, so they agree with each other.
    const TrackerSnapshot shown = FTarget->snapshot();
    if (stateChanged) {
        FIcon->setIcon(shown.icon);
        showChecks(shown.state);
    }
    FIcon->setToolTip(shown.toolTip);
}
