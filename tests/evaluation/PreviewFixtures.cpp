/*
 * Sets up what the print preview tests work on: a filled list widget, a button lookup and a
 * controlled program environment. The list takes columns and rows from ReportFixtures, while
 * PreviewEnvironment changes global state for its lifetime, so a test should keep it alive while
 * using the preview.
 */
#include "PreviewFixtures.h"

#include "ReportFixtures.h"
#include "common/Unit_Var.h"
#include "controls/buttons/BRVToolButton.h"

#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTreeWidget>

namespace PreviewFixtures {

std::unique_ptr<QTreeWidget> timeEntryList(int rowCount)
{
    auto list = std::make_unique<QTreeWidget>();
    const QList<ReportColumn> columns = ReportFixtures::timeEntryColumns();
    list->setColumnCount(int(columns.size()));
    auto *header = new QTreeWidgetItem;
    for (int column = 0; column < columns.size(); ++column) {
        header->setText(column, columns[column].caption);
        header->setTextAlignment(column, columns[column].alignment);
    }
    list->setHeaderItem(header);
    for (int column = 0; column < columns.size(); ++column)
        list->setColumnWidth(column, columns[column].width);
    // Each row gets an empty first cell, so its data starts at column 1.
    for (const QStringList &row : ReportFixtures::timeEntryRows(rowCount))
        list->addTopLevelItem(new QTreeWidgetItem(QStringList {QString()} + row));
    return list;
}

// Returns null if the dialog has no such button of that name.
BRVToolButton *button(const QDialog &dialog, const char *name)
{
    return dialog.findChild<BRVToolButton *>(QString::fromLatin1(name));
}

PreviewEnvironment::PreviewEnvironment()
{
    ResetProgramState();
    IniFilePath = folder.filePath(QStringLiteral("Tempulin.ini"));
    scripted.printers = QStringList {"Büro", "Etage 2", "Empfang"};
    scripted.documents = folder.path() + QLatin1Char('/');
    PrinterIndex = 1;
    setPlatform(&scripted);
}

PreviewEnvironment::~PreviewEnvironment()
{
    // Detaches the platform while scripted still exists, as members are destroyed after this body.
    setPlatform(nullptr);
    ResetProgramState();
}

} // namespace PreviewFixtures
