/*
 * Declares the Platform implementation that works through Qt. Most calls stand alone, while the
 * four members hold what must last from one call to the next. The lock, the bus object and the
 * panel icon start as null and come with acquireSingleInstance, publishOnSessionBus and
 * showPanelIcon; the presence object is there from construction. withdrawTracker drops the icon
 * and the bus object but keeps the lock.
 */
#pragma once

#include "platform/Platform.h"

#include <memory>

class PanelIcon;
class SessionPresence;
class SingleInstance;
class TrackerBus;
class QWidget;

// The platform of the running program: Qt's dialogs, desktop services,
// printers, a lock file for the single running copy, the panel icon and the
// tracker's object on the session bus.
class QtPlatform final : public Platform
{
public:
    QtPlatform();
    // Defined in the .cpp file, where the classes held by unique_ptr are complete; defaulting it
    // here would not compile.
    ~QtPlatform() override;

    int messageDlg(const QString &text, MessageKind type, MessageButtons buttons) override;
    void showMessage(const QString &text) override;
    int messageBox(const QString &text, int flags) override;
    QString openFileName(const FileDialogRequest &request) override;
    QString saveFileName(const FileDialogRequest &request) override;
    QString chooseFolder(const QString &caption, const QString &startFolder) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<QString> askPassword(const QString &prompt) override;
    bool openFile(const QString &path) override;
    bool exploreFolder(const QString &path) override;
    bool openUrl(const QUrl &url) override;
    QString appDataFolder() override;
    QString documentsFolder() override;
    QString programFolder() override;
    bool acquireSingleInstance(const QString &name) override;
    QStringList printerNames() override;
    int defaultPrinterIndex() override;
    bool printerSetup(QPrinter &printer, const QString &printerName) override;
    void showHelp(const QString &helpFolder, int topic) override;
    void copyImageToClipboard(const QImage &image) override;
    QDateTime now() override;
    int execDialog(QDialog &dialog) override;
    bool modalOpen() override;
    bool publishOnSessionBus(RemoteTarget *target) override;
    void showPanelIcon(RemoteTarget *target) override;
    bool panelAvailable() override;
    void trackerChanged(bool stateChanged) override;
    void withdrawTracker() override;
    bool showRunningCopy() override;
    qint64 monotonicMSecs() override;
    std::optional<qint64> idleMSecs() override;
    QDateTime takeSleepBegin() override;

private:
    // Declared first and therefore destroyed last: the bus name is given up before the lock
    // becomes free for another copy.
    std::unique_ptr<SingleInstance> FInstanceLock;
    std::unique_ptr<TrackerBus> FBus;
    std::unique_ptr<PanelIcon> FPanelIcon;
    std::unique_ptr<SessionPresence> FPresence;
};
