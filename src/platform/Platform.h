#pragma once

#include "platform/MessageTypes.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QDateTime;
class QDialog;
class QImage;
class QPrinter;
class QUrl;
class RemoteTarget;

// Options of the open and save file dialogs.
struct FileDialogRequest {
    QString caption;
    QString folder; // starting folder, may be empty
    QString fileName; // proposed name, may be empty
    QString filter; // Qt filter text, e.g. "PDF-Dateien (*.pdf)"
    QString defaultSuffix; // added when the user types a name without extension
    QString selectedFilter; // the entry of filter shown first, e.g. "Alle Dateien (*)"; empty: the first one
};

// Everything that leaves the process or waits for a person goes through here,
// so that tests can script the answers and never block on a modal window.
class Platform
{
public:
    virtual ~Platform();

    // --- messages ---------------------------------------------------------
    // Message dialog with German caption and buttons; returns a DialogResult.
    virtual int messageDlg(const QString &text, MessageKind type, MessageButtons buttons) = 0;
    // Plain message: text and an OK button under the application title.
    virtual void showMessage(const QString &text) = 0;
    // System message box: icon and button flags of MB, caption by icon; returns an ID value.
    virtual int messageBox(const QString &text, int flags) = 0;

    // --- dialogs ----------------------------------------------------------
    // The chosen path, or empty when the user cancelled.
    virtual QString openFileName(const FileDialogRequest &request) = 0;
    virtual QString saveFileName(const FileDialogRequest &request) = 0;
    virtual QString chooseFolder(const QString &caption, const QString &startFolder) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
    // A password typed by the user (hidden while typed); none when cancelled.
    // The caller keeps it in memory only.
    virtual std::optional<QString> askPassword(const QString &prompt) = 0;

    // --- shell ------------------------------------------------------------
    virtual bool openFile(const QString &path) = 0; // with the program registered for it
    virtual bool exploreFolder(const QString &path) = 0; // in the file manager
    virtual bool openUrl(const QUrl &url) = 0; // web or mail link

    // --- special folders (with a trailing separator; empty when unknown) ---
    virtual QString appDataFolder() = 0;
    virtual QString documentsFolder() = 0;
    virtual QString programFolder() = 0;

    // --- single running copy ----------------------------------------------
    // True when this process now holds the lock of that name for the rest of the run.
    virtual bool acquireSingleInstance(const QString &name) = 0;

    // --- printers ---------------------------------------------------------
    virtual QStringList printerNames() = 0;
    virtual int defaultPrinterIndex() = 0; // -1 when there is no printer
    // The settings dialog of the named printer, working on printer so that the
    // changes hold for its following jobs. False when that printer cannot be
    // opened; then nothing is shown.
    virtual bool printerSetup(QPrinter &printer, const QString &printerName) = 0;

    // --- busy cursor --------------------------------------------------------
    // Shows the busy cursor over every window until as many hides as shows;
    // nothing without a GUI application (command-line tools). The toolkit's own
    // cursor stack serves the real platform and the scripted one alike.
    virtual void showBusyCursor();
    virtual void hideBusyCursor();

    // --- help and clipboard -----------------------------------------------
    virtual void showHelp(const QString &helpFolder, int topic) = 0;
    virtual void copyImageToClipboard(const QImage &image) = 0;

    // --- time and modal windows -------------------------------------------
    // The current local date and time; every "now" of the program comes from here.
    virtual QDateTime now() = 0;
    // Shows one of the program's own dialogs modally and returns its result
    // (QDialog::Accepted or Rejected).
    virtual int execDialog(QDialog &dialog) = 0;
    // Whether a modal window waits for a person now: commands from outside the
    // window wait until it is closed.
    virtual bool modalOpen() = 0;

    // --- the tracker outside the window: panel icon and session bus --------
    // Offers the tracker on the session bus under the program's name. False
    // when there is no session bus or another process holds the name; the
    // program then runs without it.
    virtual bool publishOnSessionBus(RemoteTarget *target) = 0;
    // Shows the tracker's icon in the panel (the tray host). While no panel is
    // there the icon is simply absent; it appears when one comes.
    virtual void showPanelIcon(RemoteTarget *target) = 0;
    // Whether a panel shows the program's icon now.
    virtual bool panelAvailable() = 0;
    // The tracker changed: the panel icon follows its snapshot; when the state
    // itself changed the bus also sends StateChanged.
    virtual void trackerChanged(bool stateChanged) = 0;
    // Removes the panel icon and gives the bus name back; the target is not
    // called any more.
    virtual void withdrawTracker() = 0;
    // Asks the copy that holds the bus name to show its window; false when
    // none answered.
    virtual bool showRunningCopy() = 0;

    // --- time away ----------------------------------------------------------
    // Milliseconds of a clock that never jumps and stands still while the
    // machine sleeps: against now() it shows a sleep.
    virtual qint64 monotonicMSecs() = 0;
    // Milliseconds since the last input in the session; nullopt when no idle
    // service is there or its answer makes no sense.
    virtual std::optional<qint64> idleMSecs() = 0;
    // The moment (wall clock) the system last announced going to sleep, once
    // it has woken again; handed out once, invalid when there is none.
    virtual QDateTime takeSleepBegin() = 0;
};

// The one platform of the process. The program installs the real one at start,
// tests a ScriptedPlatform. Installing does not take ownership.
Platform &platform();
void setPlatform(Platform *instance);

// The system message box of the overview: shown through the platform.
int ShowMessageBox(const QString &text, int flags);
