/*
 * Stands in for the desktop in tests: most calls are first appended to one log, then answered from
 * a queue, a flag or a callback set beforehand. Answers are used up in the order they were queued,
 * and an empty queue falls back to a refusal or cancellation where the buttons offer one. A depth
 * counter shared by dialogs and message dialogs feeds modalOpen(). The bus and panel targets are
 * kept as plain pointers from publishing until withdrawTracker(), and trackerChanged() reads their
 * snapshots in between.
 */
#include "platform/ScriptedPlatform.h"

#include "platform/RemoteTarget.h"

#include <QCoreApplication>

ScriptedPlatform::ScriptedPlatform() = default;

void ScriptedPlatform::record(const QString &kind, const QString &text, const QString &caption, int type,
                              unsigned buttons)
{
    calls.append(RecordedCall {kind, text, caption, type, buttons});
}

// Picks by the recorded method name, so a new kind of message must be added here to be seen by
// messageTexts() and lastMessage().
QList<RecordedCall> ScriptedPlatform::messages() const
{
    QList<RecordedCall> shown;
    for (const RecordedCall &call : calls) {
        if (call.kind == QLatin1String("messageDlg") || call.kind == QLatin1String("showMessage")
            || call.kind == QLatin1String("messageBox"))
            shown.append(call);
    }
    return shown;
}

QStringList ScriptedPlatform::messageTexts() const
{
    QStringList texts;
    for (const RecordedCall &call : messages())
        texts.append(call.text);
    return texts;
}

RecordedCall ScriptedPlatform::lastMessage() const
{
    const QList<RecordedCall> shown = messages();
    return shown.isEmpty() ? RecordedCall {} : shown.last();
}

int ScriptedPlatform::count(const QString &kind) const
{
    int n = 0;
    for (const RecordedCall &call : calls)
        n += call.kind == kind ? 1 : 0;
    return n;
}

// The call is logged before the callback runs, so the callback finds it in lastMessage(). The
// answer is read only afterwards, so the callback may still queue the one for this very message.
int ScriptedPlatform::messageDlg(const QString &text, MessageKind type, MessageButtons buttons)
{
    record(QStringLiteral("messageDlg"), text, MessageTexts::dialogCaption(type), type, buttons);
    if (whileMessageOpen) {
        // Counted rather than set, as the callback may open another dialog; modalOpen() stays true
        // until the outermost one ends.
        ++FModalDepth;
        whileMessageOpen(text);
        --FModalDepth;
    }
    if (!FMessageAnswers.isEmpty())
        return FMessageAnswers.dequeue();
    // No is preferred to Cancel: Yes, No and Cancel together (0xB) give mrNo, OK with Cancel (0xC)
    // gives mrCancel.
    if (buttons & mbNo)
        return mrNo;
    if (buttons & mbCancel)
        return mrCancel;
    return mrOk;
}

void ScriptedPlatform::showMessage(const QString &text)
{
    record(QStringLiteral("showMessage"), text, QCoreApplication::applicationName());
}

// Draws on the same queue as messageDlg(), which works because the ID values equal the mr ones (OK
// 1, Cancel 2, Yes 6, No 7). whileMessageOpen is not called here.
int ScriptedPlatform::messageBox(const QString &text, int flags)
{
    record(QStringLiteral("messageBox"), text, MessageTexts::boxCaption(flags), flags);
    if (!FMessageAnswers.isEmpty())
        return FMessageAnswers.dequeue();
    switch (flags & MB::ButtonMask) {
    case MB::YESNO:
        return ID::NO;
    case MB::OKCANCEL:
        return ID::CANCEL;
    default:
        return ID::OK;
    }
}

// Open and save dialogs share one queue, so answers must be queued in the order the dialogs
// appear.
QString ScriptedPlatform::nextFileAnswer(const QString &kind, const FileDialogRequest &request)
{
    record(kind, request.caption);
    lastFileRequest = request;
    return FFileAnswers.isEmpty() ? QString() : FFileAnswers.dequeue();
}

QString ScriptedPlatform::openFileName(const FileDialogRequest &request)
{
    return nextFileAnswer(QStringLiteral("openFileName"), request);
}

QString ScriptedPlatform::saveFileName(const FileDialogRequest &request)
{
    return nextFileAnswer(QStringLiteral("saveFileName"), request);
}

QString ScriptedPlatform::chooseFolder(const QString &caption, const QString &startFolder)
{
    // The start folder is logged in the caption field, the dialog's caption in the text field.
    record(QStringLiteral("chooseFolder"), caption, startFolder);
    return FFolderAnswers.isEmpty() ? QString() : FFolderAnswers.dequeue();
}

std::optional<QColor> ScriptedPlatform::chooseColor(const QColor &initial)
{
    record(QStringLiteral("chooseColor"), initial.name());
    // A queued nullopt plays a cancelled dialog, the same result as an empty queue.
    return FColourAnswers.isEmpty() ? std::nullopt : FColourAnswers.dequeue();
}

std::optional<QString> ScriptedPlatform::askPassword(const QString &prompt)
{
    // The prompt is recorded, never the answer.
    record(QStringLiteral("askPassword"), prompt);
    return FPasswordAnswers.isEmpty() ? std::nullopt : FPasswordAnswers.dequeue();
}

bool ScriptedPlatform::openFile(const QString &path)
{
    record(QStringLiteral("openFile"), path);
    return shellSucceeds;
}

bool ScriptedPlatform::exploreFolder(const QString &path)
{
    record(QStringLiteral("exploreFolder"), path);
    return shellSucceeds;
}

bool ScriptedPlatform::openUrl(const QUrl &url)
{
    record(QStringLiteral("openUrl"), url.toString(QUrl::FullyEncoded));
    return shellSucceeds;
}

bool ScriptedPlatform::acquireSingleInstance(const QString &name)
{
    record(QStringLiteral("acquireSingleInstance"), name);
    return singleInstanceFree;
}

bool ScriptedPlatform::printerSetup(QPrinter &, const QString &printerName)
{
    record(QStringLiteral("printerSetup"), printerName);
    return printers.contains(printerName);
}

void ScriptedPlatform::showHelp(const QString &helpFolder, int topic)
{
    record(QStringLiteral("showHelp"), helpFolder, {}, topic);
}

void ScriptedPlatform::copyImageToClipboard(const QImage &image)
{
    record(QStringLiteral("copyImageToClipboard"), QString());
    lastClipboardImage = image;
}

// Without a handler the result is 0, which is QDialog::Rejected; the dialog itself is never shown.
int ScriptedPlatform::execDialog(QDialog &dialog)
{
    record(QStringLiteral("execDialog"), QString());
    ++FModalDepth;
    const int result = dialogHandler ? dialogHandler(dialog) : 0;
    --FModalDepth;
    return result;
}

bool ScriptedPlatform::publishOnSessionBus(RemoteTarget *target)
{
    record(QStringLiteral("publishOnSessionBus"), QString());
    // A refused offer also clears a target kept from an earlier one.
    busTarget = sessionBusFree ? target : nullptr;
    return sessionBusFree;
}

void ScriptedPlatform::showPanelIcon(RemoteTarget *target)
{
    record(QStringLiteral("showPanelIcon"), QString());
    panelTarget = target;
    // The snapshot is taken at once, so the target must be non-null and ready to answer.
    panelToolTip = target->snapshot().toolTip;
}

// Leaves no entry in calls; its effects show in panelToolTip and stateSignals.
void ScriptedPlatform::trackerChanged(bool stateChanged)
{
    if (panelTarget)
        panelToolTip = panelTarget->snapshot().toolTip;
    if (stateChanged && busTarget)
        stateSignals.append(busTarget->snapshot().state);
}

void ScriptedPlatform::withdrawTracker()
{
    record(QStringLiteral("withdrawTracker"), QString());
    // With both pointers cleared, a later trackerChanged() no longer reaches the target, which may
    // then be destroyed.
    busTarget = nullptr;
    panelTarget = nullptr;
}

bool ScriptedPlatform::showRunningCopy()
{
    record(QStringLiteral("showRunningCopy"), QString());
    return runningCopyAnswers;
}
