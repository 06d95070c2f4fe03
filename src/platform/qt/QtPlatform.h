#pragma once

#include "platform/Platform.h"

#include <memory>

class SessionPresence;
class SingleInstance;
class QWidget;

// The platform of the running program: Qt's dialogs, desktop services,
// printers and a lock file for the single running copy.
class QtPlatform final : public Platform
{
public:
    QtPlatform();
    ~QtPlatform() override;

    int messageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    void showMessage(const QString &text) override;
    int messageBox(const QString &text, int flags) override;
    QString openFileName(const FileDialogRequest &request) override;
    QString saveFileName(const FileDialogRequest &request) override;
    QString chooseFolder(const QString &caption, const QString &startFolder) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    bool openFile(const QString &path) override;
    bool exploreFolder(const QString &path) override;
    bool openUrl(const QUrl &url) override;
    QString appDataFolder() override;
    QString documentsFolder() override;
    QString programFolder() override;
    bool acquireSingleInstance(const QString &name) override;
    QStringList printerNames() override;
    int defaultPrinterIndex() override;
    bool printerSetup(QPrinter &aPrinter, const QString &aPrinterName) override;
    void showHelp(const QString &helpFolder, int topic) override;
    void copyImageToClipboard(const QImage &image) override;
    QDateTime now() override;
    int execDialog(QDialog &dialog) override;
    qint64 monotonicMSecs() override;
    std::optional<qint64> idleMSecs() override;
    QDateTime takeSleepBegin() override;

private:
    std::unique_ptr<SingleInstance> FInstanceLock;
    std::unique_ptr<SessionPresence> FPresence;
};
