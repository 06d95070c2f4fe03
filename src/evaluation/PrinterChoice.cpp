/*
 * Checks a remembered printer index against the current printer list, derives the texts and
 * selections from it, and reports when there is no printer. The index rules work on plain numbers
 * and name lists; ShowPrinterName and loadPrinterList feed them with the platform's printers. The
 * preview's path remembers in NoPrinterNoticeShown that the message was given, the dialog's path
 * does not.
 */
#include "evaluation/PrinterChoice.h"

#include "common/Unit_Var.h"
#include "platform/Platform.h"

namespace PrinterChoice {

bool isValidPrinterIndex(int printerIndex, int printerCount)
{
    // With no printers this is false for every index, so callers need no separate check before
    // at().
    return printerIndex >= 0 && printerIndex < printerCount && printerIndex <= 255;
}

int preselectedEntry(int printerIndex, int printerCount)
{
    if (printerCount <= 0)
        return -1;
    // An index left over from a longer list falls back to the first entry: 5 with 3 printers gives
    // 0.
    return isValidPrinterIndex(printerIndex, printerCount) ? printerIndex : 0;
}

int chosenPrinterIndex(int entry, int printerCount)
{
    // No fallback here, unlike the preselection: an entry outside the list means that no printer
    // was chosen.
    return printerCount > 0 && entry >= 0 && entry < printerCount ? entry : -1;
}

QString statusPrinterName(int printerIndex, const QStringList &printerNames)
{
    if (!isValidPrinterIndex(printerIndex, int(printerNames.size())))
        return UnknownPrinter;
    return printerNames.at(printerIndex);
}

QString statusPrinterLabel(int printerIndex, const QStringList &printerNames)
{
    return QStringLiteral(" Drucker: ") + statusPrinterName(printerIndex, printerNames) + QLatin1Char(' ');
}

QString noPrinterText(NoPrinterForm form)
{
    const QString paragraphBreak = form == NoPrinterForm::Dialog ? QStringLiteral("\r\n\r\n") : QStringLiteral("\n\n");
    return QStringLiteral("Es wurde kein Drucker gefunden! Ohne Drucker können Probleme während "
                          "der Programmausführung auftreten.")
        + paragraphBreak
        + QStringLiteral("Bitte öffnen Sie die Druckereinstellungen Ihrer Arbeitsumgebung oder die "
                         "CUPS-Webseite \"http://localhost:631\" und legen Sie ein Gerät als "
                         "Standarddrucker fest. Sind keine Geräte vorhanden, können Sie einen "
                         "kostenlosen PDF-Drucker wie z.B. \"CUPS-PDF\" (Paket "
                         "\"printer-driver-cups-pdf\") installieren und das Problem beheben.");
}

void showNoPrinterMessage(NoPrinterForm form)
{
    if (form == NoPrinterForm::Dialog)
        platform().messageDlg(noPrinterText(form), mtInformation, mbOK);
    else
        ShowMessageBox(noPrinterText(form), MB::ICONINFORMATION | MB::OK);
}

NoPrinterNotice noPrinterNoticeFor(int printerCount, bool shownBefore)
{
    if (printerCount > 0)
        return {false, false};
    // Without printers the first call gives {true, true} and later ones {false, true}; the {false,
    // false} above resets this once a printer is seen.
    return {!shownBefore, true};
}

void noticeNoPrinter(int printerCount)
{
    const NoPrinterNotice notice = noPrinterNoticeFor(printerCount, NoPrinterNoticeShown);
    // Stored before the message box opens, so a call that arrives while it is open does not show a
    // second one.
    NoPrinterNoticeShown = notice.shown;
    if (notice.show)
        showNoPrinterMessage(NoPrinterForm::MessageBox);
}

QString ShowPrinterName(int aPrinterIndex)
{
    const QStringList names = platform().printerNames();
    // The count and the label use the same list, so the index is checked against the very names it
    // is read from.
    noticeNoPrinter(int(names.size()));
    return statusPrinterLabel(aPrinterIndex, names);
}

PrinterList loadPrinterList(int printerIndex)
{
    PrinterList list;
    list.names = platform().printerNames();
    // Shown at each load without printers, whatever the preview has already reported; the empty
    // list is still returned, with -1 selected.
    if (list.names.isEmpty())
        showNoPrinterMessage(NoPrinterForm::Dialog);
    list.selected = preselectedEntry(printerIndex, int(list.names.size()));
    return list;
}

} // namespace PrinterChoice
