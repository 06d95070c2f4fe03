/*
 * Answers the program's platform calls with Qt dialogs, desktop services, printers and a few
 * helper objects. The dialogs built here take their parent from dialogParent, and the three
 * message functions translate their kind or flags into a button list that runBox shows and
 * evaluates. A cancelled choice comes back as an empty string or nullopt. Calls about the tracker
 * go to the panel icon and the bus object, which exist only between showPanelIcon or
 * publishOnSessionBus and withdrawTracker.
 */
#include "platform/qt/QtPlatform.h"

#include "platform/SingleInstance.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/PanelIcon.h"
#include "platform/qt/SessionPresence.h"
#include "platform/qt/TrackerBus.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <time.h>

namespace {

// An open modal dialog goes before the active window, so a question asked from within a dialog
// belongs to that dialog. With no active window the result is null and the new dialog has no
// parent.
QWidget *dialogParent()
{
    QWidget *active = QApplication::activeModalWidget();
    return active ? active : QApplication::activeWindow();
}

// An empty folder stays empty; adding the slash would turn an unknown location into the root
// folder.
QString withSeparator(const QString &folder)
{
    if (folder.isEmpty())
        return folder;
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QMessageBox::Icon iconOf(MessageKind type)
{
    switch (type) {
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    case mtWarning:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::Icon iconOfFlags(int flags)
{
    switch (flags & MB::IconMask) {
    case MB::ICONERROR:
        return QMessageBox::Critical;
    case MB::ICONQUESTION:
        return QMessageBox::Question;
    case MB::ICONWARNING:
        return QMessageBox::Warning;
    case MB::ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Runs a message box whose buttons carry our German texts; returns the result
// value stored with the pressed button.
int runBox(QMessageBox &box, const QList<std::pair<MessageButton, int>> &buttons, int escapeResult)
{
    QHash<QAbstractButton *, int> results;
    for (const auto &[button, result] : buttons) {
        const auto role = (button == mbYes || button == mbOK) ? QMessageBox::AcceptRole : QMessageBox::RejectRole;
        QPushButton *pushButton = box.addButton(MessageTexts::buttonText(button), role);
        results.insert(pushButton, result);
        // The first button in the list becomes the default, so the order of the caller's list
        // decides what Enter presses.
        if (results.size() == 1)
            box.setDefaultButton(pushButton);
    }
    box.exec();
    // If the box ends without one of the listed buttons being clicked, the lookup misses and
    // escapeResult is returned.
    return results.value(box.clickedButton(), escapeResult);
}

} // namespace

QtPlatform::QtPlatform()
    : FPresence(std::make_unique<SessionPresence>())
{ }
QtPlatform::~QtPlatform() = default;

int QtPlatform::messageDlg(const QString &text, MessageKind type, MessageButtons buttons)
{
    QMessageBox box(iconOf(type), MessageTexts::dialogCaption(type), text, QMessageBox::NoButton, dialogParent());
    QList<std::pair<MessageButton, int>> list;
    // The order is fixed here as Yes, No, OK, Cancel, and with it the default button: No and
    // Cancel together make No the default.
    if (buttons & mbYes)
        list.append({mbYes, mrYes});
    if (buttons & mbNo)
        list.append({mbNo, mrNo});
    if (buttons & mbOK)
        list.append({mbOK, mrOk});
    if (buttons & mbCancel)
        list.append({mbCancel, mrCancel});
    // An empty set of buttons still gets OK, so the user has a way to close the box.
    if (list.isEmpty())
        list.append({mbOK, mrOk});
    // Cancel goes before No, and No before OK: Yes with No gives mrNo, and Yes, No and Cancel give
    // mrCancel.
    const int escape = (buttons & mbCancel) ? mrCancel : (buttons & mbNo) ? mrNo : mrOk;
    return runBox(box, list, escape);
}

void QtPlatform::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::NoButton,
                    dialogParent());
    runBox(box, {{mbOK, mrOk}}, mrOk);
}

int QtPlatform::messageBox(const QString &text, int flags)
{
    QMessageBox box(iconOfFlags(flags), MessageTexts::boxCaption(flags), text, QMessageBox::NoButton, dialogParent());
    // The results are ID values here, not the mr values of messageDlg. A button set not named
    // below shows a single OK.
    switch (flags & MB::ButtonMask) {
    case MB::YESNO:
        return runBox(box, {{mbYes, ID::YES}, {mbNo, ID::NO}}, ID::NO);
    case MB::OKCANCEL:
        return runBox(box, {{mbOK, ID::OK}, {mbCancel, ID::CANCEL}}, ID::CANCEL);
    default:
        return runBox(box, {{mbOK, ID::OK}}, ID::OK);
    }
}

QString QtPlatform::openFileName(const FileDialogRequest &request)
{
    QFileDialog dialog(dialogParent(), request.caption, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Cancel gives an empty string, and so would an empty selection, because value(0) does not
    // fail on an empty list.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtPlatform::saveFileName(const FileDialogRequest &request)
{
    QFileDialog dialog(dialogParent(), request.caption, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The callers ask their own overwrite question with the program's wording.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The dialog adds this suffix to a typed name that has none, so the returned path can differ
    // from what was typed.
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.selectedFilter.isEmpty())
        dialog.selectNameFilter(request.selectedFilter);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtPlatform::chooseFolder(const QString &caption, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(dialogParent(), caption, startFolder);
}

std::optional<QColor> QtPlatform::chooseColor(const QColor &initial)
{
    const QColor colour = QColorDialog::getColor(initial, dialogParent());
    // getColor reports Cancel as an invalid colour; nullopt keeps that apart from a chosen one.
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
}

std::optional<QString> QtPlatform::askPassword(const QString &prompt)
{
    bool ok = false;
    const QString password = QInputDialog::getText(dialogParent(), QStringLiteral("Tempulin"), prompt,
                                                   QLineEdit::Password, QString(), &ok);
    // An empty password confirmed with OK is an answer and comes back as an empty string; only
    // Cancel gives nullopt.
    return ok ? std::optional<QString>(password) : std::nullopt;
}

bool QtPlatform::openFile(const QString &path)
{
    // True says that the desktop took the request, not that the file was shown in the end.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtPlatform::exploreFolder(const QString &path)
{
    const QFileInfo info(path);
    // A path that is not an existing folder opens the folder around it: /data/a.pdf opens /data.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.isDir() ? path : info.absolutePath()));
}

bool QtPlatform::openUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // Only web and mail addresses reach the desktop from here; a file: URL is refused, as local
    // paths go through openFile and exploreFolder.
    if (!url.isValid()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")))
        return false;
    return QDesktopServices::openUrl(url);
}

QString QtPlatform::appDataFolder()
{
    // The generic location has no organisation or application name in it, so the caller gets the
    // user's common configuration folder.
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString QtPlatform::documentsFolder()
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString QtPlatform::programFolder()
{
    return withSeparator(QCoreApplication::applicationDirPath());
}

bool QtPlatform::acquireSingleInstance(const QString &name)
{
    // The lock object is made once and kept, so the name counts only in the first call. A repeated
    // call while the lock is held returns true again.
    if (!FInstanceLock)
        FInstanceLock = std::make_unique<SingleInstance>(SingleInstance::defaultLockPath(name));
    return FInstanceLock->tryAcquire();
}

QStringList QtPlatform::printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

int QtPlatform::defaultPrinterIndex()
{
    const QStringList names = printerNames();
    if (names.isEmpty())
        return -1;
    const int index = int(names.indexOf(QPrinterInfo::defaultPrinterName()));
    // -1 is returned only when there are no printers. With printers A and B, a default of B gives
    // 1, and a default missing from the list gives 0.
    return index >= 0 ? index : 0;
}

bool QtPlatform::printerSetup(QPrinter &printer, const QString &printerName)
{
    // An unknown name is refused before the caller's printer object is touched.
    if (QPrinterInfo::printerInfo(printerName).isNull())
        return false;
    if (printer.printerName() != printerName)
        printer.setPrinterName(printerName);
    // setPrinterName returns nothing, so reading the name back is the way to learn whether it was
    // accepted.
    if (printer.printerName() != printerName)
        return false;
    // Paper, orientation and the queue's own options; what the user accepts
    // stays on the printer object for the jobs that follow.
    QPageSetupDialog dialog(&printer, dialogParent());
    // The dialog's result is not used: the function returns true after Cancel too, since the
    // printer itself is set by then.
    dialog.exec();
    return true;
}

void QtPlatform::showHelp(const QString &helpFolder, int topic)
{
    HelpWindow::showTopic(helpFolder, topic);
}

void QtPlatform::copyImageToClipboard(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

QDateTime QtPlatform::now()
{
    return QDateTime::currentDateTime();
}

int QtPlatform::execDialog(QDialog &dialog)
{
    return dialog.exec();
}

bool QtPlatform::modalOpen()
{
    return QApplication::activeModalWidget() != nullptr;
}

bool QtPlatform::publishOnSessionBus(RemoteTarget *target)
{
    // The object moves into FBus only once it is published, so trackerChanged never announces
    // through one that failed.
    auto bus = std::make_unique<TrackerBus>(target);
    if (!bus->publish())
        return false;
    FBus = std::move(bus);
    return true;
}

void QtPlatform::showPanelIcon(RemoteTarget *target)
{
    FPanelIcon = std::make_unique<PanelIcon>(target);
}

bool QtPlatform::panelAvailable()
{
    return PanelIcon::available();
}

void QtPlatform::trackerChanged(bool stateChanged)
{
    if (FPanelIcon)
        FPanelIcon->refresh(stateChanged);
    // The icon hears of each change because its tooltip is renewed every time; the bus signal goes
    // out only for a new state.
    if (FBus && stateChanged)
        FBus->announceState();
}

void QtPlatform::withdrawTracker()
{
    // Both objects hold a plain pointer to the target, so this must run before the target is
    // destroyed. Afterwards trackerChanged does nothing.
    FPanelIcon.reset();
    FBus.reset();
}

bool QtPlatform::showRunningCopy()
{
    // This blocks until the running copy answers or the call times out; a missing service or an
    // error reply gives false.
    return TrackerBus::callShow();
}

qint64 QtPlatform::monotonicMSecs()
{
    // CLOCK_MONOTONIC, not CLOCK_BOOTTIME: it stands still while the machine
    // is suspended, which is what shows the sleep.
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole milliseconds, the rest cut off: 5 s and 250999999 ns give 5250.
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::optional<qint64> QtPlatform::idleMSecs()
{
    return FPresence->idleMSecs();
}

QDateTime QtPlatform::takeSleepBegin()
{
    // Taking the time also clears it, so one sleep is reported once; until the machine is awake
    // again the result is invalid.
    return FPresence->takeSleepBegin();
}
