#pragma once

#include <QObject>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;
class RemoteTarget;

// The tracker's icon in the panel: its picture shows the state, its tooltip
// the state, the clock and the start line; its menu steers the tracker and
// brings the window back. Qt speaks the panel's protocol (StatusNotifierItem
// or the XEmbed tray) and shows the icon whenever a panel is there.
class PanelIcon final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanelIcon)

public:
    explicit PanelIcon(RemoteTarget *target);
    ~PanelIcon() override;

    // Picture and tooltip from the target's snapshot; the picture only with stateChanged.
    void refresh(bool stateChanged);
    static bool available();

private:
    void buildMenu();
    void updateMenu();
    void showChecks(const QString &state);

    RemoteTarget *FTarget;
    std::unique_ptr<QMenu> FMenu;
    std::unique_ptr<QSystemTrayIcon> FIcon;
    QAction *FStart = nullptr;
    QAction *FPause = nullptr;
    QAction *FStop = nullptr;
};
