#pragma once

#include "ReportFixtures.h"
#include "platform/ScriptedPlatform.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class QDialog;
class QTreeWidget;
class BRVToolButton;

// The print preview's producer and surroundings, shared by the preview tests.
namespace PreviewFixtures {

using ReportFixtures::pdfPages;

inline const QString Title = QStringLiteral("Zeiterfassung Projekt Müller");

// The producer's list as the task details frame shows its time entries.
std::unique_ptr<QTreeWidget> timeEntryList(int rowCount);

BRVToolButton *button(const QDialog &dialog, const char *name);

// Fresh program state, a settings file and documents folder of its own, and a
// scripted platform with three printers of which PrinterIndex 1 is chosen.
class PreviewEnvironment final
{
public:
    PreviewEnvironment();
    ~PreviewEnvironment();
    Q_DISABLE_COPY_MOVE(PreviewEnvironment)

    QTemporaryDir folder;
    ScriptedPlatform scripted;
};

} // namespace PreviewFixtures
