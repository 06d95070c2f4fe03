#include "evaluation/PrinterChoice.h"

#include "common/Unit_Var.h"
#include "platform/Platform.h"

namespace PrinterChoice {

bool IsValidPrinterIndex(int printerIndex, int printerCount)
{
    return printerIndex >= 0 && printerIndex < printerCount && printerIndex <= 255;
}

int PreselectedEntry(int printerIndex, int printerCount)
{
    if (printerCount <= 0)
        return -1;
    return IsValidPrinterIndex(printerIndex, printerCount) ? printerIndex : 0;
}

int ChosenPrinterIndex(int entry, int printerCount)
{
    return printerCount > 0 && entry >= 0 && entry < printerCount ? entry : -1;
}

QString StatusPrinterName(int printerIndex, const QStringList &printerNames)
{
    if (!IsValidPrinterIndex(printerIndex, int(printerNames.size())))
        return UnknownPrinter;
    return printerNames.at(printerIndex);
}

QString StatusPrinterLabel(int printerIndex, const QStringList &printerNames)
{
    return QStringLiteral(" Drucker: ") + StatusPrinterName(printerIndex, printerNames) + QLatin1Char(' ');
}

QString NoPrinterText(NoPrinterForm form)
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

void ShowNoPrinterMessage(NoPrinterForm form)
{
    if (form == NoPrinterForm::Dialog)
        platform().messageDlg(NoPrinterText(form), mtInformation, mbOK);
    else
        ShowMessageBox(NoPrinterText(form), MB::ICONINFORMATION | MB::OK);
}

NoPrinterNotice NoPrinterNoticeFor(int printerCount, bool shownBefore)
{
    if (printerCount > 0)
        return {false, false};
    return {!shownBefore, true};
}

void NoticeNoPrinter(int printerCount)
{
    const NoPrinterNotice notice = NoPrinterNoticeFor(printerCount, NoPrinterNoticeShown);
    NoPrinterNoticeShown = notice.shown;
    if (notice.show)
        ShowNoPrinterMessage(NoPrinterForm::MessageBox);
}

QString ShowPrinterName(int aPrinterIndex)
{
    const QStringList names = platform().printerNames();
    NoticeNoPrinter(int(names.size()));
    return StatusPrinterLabel(aPrinterIndex, names);
}

PrinterList LoadPrinterList(int printerIndex)
{
    PrinterList list;
    list.names = platform().printerNames();
    if (list.names.isEmpty())
        ShowNoPrinterMessage(NoPrinterForm::Dialog);
    list.selected = PreselectedEntry(printerIndex, int(list.names.size()));
    return list;
}

} // namespace PrinterChoice
