/*
 * Keeps a single QPrinter, created on first use and destroyed by a routine that runs while the
 * application object is being torn down. Selecting a printer and asking for the paper both go
 * through that object.
 */
#include "evaluation/ui/ProgramPrinter.h"

#include "evaluation/PrinterChoice.h"
#include "evaluation/page/ReportPage.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QPrinter>

#include <memory>

namespace {

std::unique_ptr<QPrinter> &printerInstance()
{
    static std::unique_ptr<QPrinter> instance;
    return instance;
}

// The printer's engine needs the application; it goes before the application does.
void releasePrinter()
{
    printerInstance().reset();
}

} // namespace

QPrinter &ProgramPrinter()
{
    std::unique_ptr<QPrinter> &instance = printerInstance();
    if (!instance) {
        instance = std::make_unique<QPrinter>(QPrinter::HighResolution);
        qAddPostRoutine(releasePrinter);
    }
    return *instance;
}

void SelectProgramPrinter(int printerIndex)
{
    const QStringList names = platform().printerNames();
    // Checked before ProgramPrinter() is called, so a bad index creates no printer object.
    if (!PrinterChoice::isValidPrinterIndex(printerIndex, int(names.size())))
        return;
    QPrinter &printer = ProgramPrinter();
    // Choosing the same printer again would throw away its settings.
    if (printer.printerName() != names.at(printerIndex))
        printer.setPrinterName(names.at(printerIndex));
}

QSize ProgramPaper()
{
    if (platform().printerNames().isEmpty())
        return Paper::A4Portrait;
    // This is the size of the sheet itself, which orientation does not change: A4 gives 210 x 297
    // mm and so 21000 x 29700.
    const QSizeF millimetres = ProgramPrinter().pageLayout().pageSize().size(QPageSize::Millimeter);
    if (millimetres.isEmpty())
        return Paper::A4Portrait;
    return QSize(qRound(millimetres.width() * 100), qRound(millimetres.height() * 100));
}
