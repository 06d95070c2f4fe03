#include "evaluation/PrinterChoice.h"

#include "common/Unit_Var.h"
#include "platform/Platform.h"

namespace PrinterChoice {

bool IsValidPrinterIndex(int aPrinterIndex, int aPrinterCount)
{
    return aPrinterIndex >= 0 && aPrinterIndex < aPrinterCount && aPrinterIndex <= 255;
}

int PreselectedEntry(int aPrinterIndex, int aPrinterCount)
{
    if (aPrinterCount <= 0)
        return -1;
    return IsValidPrinterIndex(aPrinterIndex, aPrinterCount) ? aPrinterIndex : 0;
}

int ChosenPrinterIndex(int aEntry, int aPrinterCount)
{
    return aPrinterCount > 0 && aEntry >= 0 && aEntry < aPrinterCount ? aEntry : -1;
}

QString StatusPrinterName(int aPrinterIndex, const QStringList &aPrinterNames)
{
    if (!IsValidPrinterIndex(aPrinterIndex, int(aPrinterNames.size())))
        return UnknownPrinter;
    return aPrinterNames.at(aPrinterIndex);
}

QString StatusPrinterLabel(int aPrinterIndex, const QStringList &aPrinterNames)
{
    return QStringLiteral(" Drucker: ") + StatusPrinterName(aPrinterIndex, aPrinterNames) + QLatin1Char(' ');
}

QString NoPrinterText(NoPrinterForm aForm)
{
    const QString paragraphBreak = aForm == NoPrinterForm::Dialog ? QStringLiteral("\r\n\r\n") : QStringLiteral("\n\n");
    return QStringLiteral("Es wurde kein Drucker gefunden! Ohne Drucker können Probleme während "
                          "der Programmausführung auftreten.")
        + paragraphBreak
        + QStringLiteral("Bitte öffnen Sie die Druckereinstellungen Ihrer Arbeitsumgebung oder die "
                         "CUPS-Webseite \"http://localhost:631\" und legen Sie ein Gerät als "
                         "Standarddrucker fest. Sind keine Geräte vorhanden, können Sie einen "
                         "kostenlosen PDF-Drucker wie z.B. \"CUPS-PDF\" (Paket "
                         "\"printer-driver-cups-pdf\") installieren und das Problem beheben.");
}

void ShowNoPrinterMessage(NoPrinterForm aForm)
{
    if (aForm == NoPrinterForm::Dialog)
        platform().messageDlg(NoPrinterText(aForm), mtInformation, mbOK);
    else
        ShowMessageBox(NoPrinterText(aForm), MB::ICONINFORMATION | MB::OK);
}

NoPrinterNotice NoPrinterNoticeFor(int aPrinterCount, bool aShownBefore)
{
    if (aPrinterCount > 0)
        return {false, false};
    return {!aShownBefore, true};
}

void NoticeNoPrinter(int aPrinterCount)
{
    const NoPrinterNotice notice = NoPrinterNoticeFor(aPrinterCount, NoPrinterNoticeShown);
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

PrinterList LoadPrinterList(int aPrinterIndex)
{
    PrinterList list;
    list.names = platform().printerNames();
    if (list.names.isEmpty())
        ShowNoPrinterMessage(NoPrinterForm::Dialog);
    list.selected = PreselectedEntry(aPrinterIndex, int(list.names.size()));
    return list;
}

} // namespace PrinterChoice
