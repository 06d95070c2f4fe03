#pragma once

#include "platform/Platform.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QQueue>
#include <QUrl>

#include <functional>
#include <utility>

// One call a test's code made on the platform.
struct RecordedCall {
    QString kind; // the method name: "messageDlg", "showMessage", "openUrl", ...
    QString text; // message text, path, address or dialog caption
    QString caption; // the caption a real window would carry
    int type = -1; // MessageKind, box flags or help topic
    unsigned buttons = 0;
};

// A platform for tests: records every call and answers from scripted queues, so
// nothing ever waits for a person. With an empty queue a question is answered
// with the non-committal button (No, Cancel) and a dialog is cancelled.
class ScriptedPlatform final : public Platform
{
public:
    ScriptedPlatform();

    // --- scripting --------------------------------------------------------
    void answerNextMessage(int result) { FMessageAnswers.enqueue(result); }
    void answerNextFileDialog(const QString &path) { FFileAnswers.enqueue(path); }
    void answerNextFolder(const QString &path) { FFolderAnswers.enqueue(path); }
    void answerNextColor(std::optional<QColor> colour) { FColourAnswers.enqueue(colour); }
    void answerNextPassword(std::optional<QString> password) { FPasswordAnswers.enqueue(password); }

    // The clock: starts at the real time of construction, then moves only
    // when a test sets or advances it.
    void setNow(const QDateTime &now) { FClock = now; }
    // advance() moves the monotonic clock along; setNow() does not, so a
    // jump of setNow() is a sleep or a clock set by hand.
    void advance(qint64 milliseconds)
    {
        FClock = FClock.addMSecs(milliseconds);
        monotonic += milliseconds;
    }
    // The machine sleeps: the system announces it at the current time, the
    // wall clock moves on, the monotonic clock stands still. The announced
    // sleep is kept until it is taken, as the real presence source keeps it,
    // however long nobody asks.
    void sleep(qint64 milliseconds)
    {
        sleepBegin = FClock;
        FClock = FClock.addMSecs(milliseconds);
    }
    qint64 monotonic = 0;
    std::optional<qint64> idle; // nullopt: no idle service
    int idleQueries = 0; // how often idleMSecs was asked
    QDateTime sleepBegin; // handed out once by takeSleepBegin
    // Plays the person in front of a modal dialog; without it every dialog is
    // cancelled at once.
    std::function<int(QDialog &)> dialogHandler;

    QStringList printers;
    int defaultPrinter = -1;
    QString appData;
    QString documents;
    QString program;
    bool singleInstanceFree = true; // false: another copy holds the lock
    bool sessionBusFree = true; // false: another process holds the program's bus name
    bool panelPresent = false; // a panel (tray host) shows the program's icon
    bool runningCopyAnswers = true; // the first copy answers on the bus
    // Called while a scripted message waits for its answer, as a person (or a
    // call from outside) may act while a question is open.
    std::function<void(const QString &text)> whileMessageOpen;
    bool shellSucceeds = true;

    // --- inspection -------------------------------------------------------
    QList<RecordedCall> calls;
    FileDialogRequest lastFileRequest; // with its filter and preselected filter
    QImage lastClipboardImage;
    RemoteTarget *busTarget = nullptr; // what publishOnSessionBus offered, while it holds the name
    RemoteTarget *panelTarget = nullptr; // what the panel icon shows, while shown
    QStringList stateSignals; // the states sent with StateChanged, in order
    QString panelToolTip; // the panel icon's tooltip as last set

    QList<RecordedCall> messages() const; // messageDlg, showMessage and messageBox calls
    QStringList messageTexts() const;
    RecordedCall lastMessage() const; // empty kind when there is none
    int count(const QString &kind) const;
    void clearCalls() { calls.clear(); }

    // --- Platform ---------------------------------------------------------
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
    QString appDataFolder() override { return appData; }
    QString documentsFolder() override { return documents; }
    QString programFolder() override { return program; }
    bool acquireSingleInstance(const QString &name) override;
    QStringList printerNames() override { return printers; }
    int defaultPrinterIndex() override { return defaultPrinter; }
    // Records "printerSetup" with the printer's name; opens only listed printers.
    bool printerSetup(QPrinter &printer, const QString &printerName) override;
    void showHelp(const QString &helpFolder, int topic) override;
    void copyImageToClipboard(const QImage &image) override;
    QDateTime now() override { return FClock; }
    int execDialog(QDialog &dialog) override;
    bool modalOpen() override { return FModalDepth > 0; }
    bool publishOnSessionBus(RemoteTarget *target) override;
    void showPanelIcon(RemoteTarget *target) override;
    bool panelAvailable() override { return panelPresent; }
    void trackerChanged(bool stateChanged) override;
    void withdrawTracker() override;
    bool showRunningCopy() override;
    qint64 monotonicMSecs() override { return monotonic; }
    std::optional<qint64> idleMSecs() override
    {
        ++idleQueries;
        return idle;
    }
    QDateTime takeSleepBegin() override { return std::exchange(sleepBegin, QDateTime()); }

private:
    void record(const QString &kind, const QString &text, const QString &caption = {}, int type = -1,
                unsigned buttons = 0);
    QString nextFileAnswer(const QString &kind, const FileDialogRequest &request);

    QQueue<int> FMessageAnswers;
    QQueue<QString> FFileAnswers;
    QQueue<QString> FFolderAnswers;
    QQueue<std::optional<QColor>> FColourAnswers;
    QQueue<std::optional<QString>> FPasswordAnswers;
    QDateTime FClock = QDateTime::currentDateTime();
    int FModalDepth = 0; // scripted dialogs and messages open now
};
