#pragma once

#include <QString>
#include <QStringList>

// Rules of the remembered printer choice (PrinterIndex: position in the system's
// printer list, -1 for none chosen) and the message shown without any printer.
namespace PrinterChoice {

// Names shown for an index that points at no printer.
inline const QString UnknownPrinter = QStringLiteral("[Unbekannt]");

// Between 0 and the number of printers minus 1, and at most 255.
bool isValidPrinterIndex(int printerIndex, int printerCount);

// The list entry the printer dialog preselects: the remembered printer when the
// index is valid, else the first; -1 without printers.
int preselectedEntry(int printerIndex, int printerCount);

// What "Drucken" in the printer dialog makes of the chosen list entry.
int chosenPrinterIndex(int entry, int printerCount);

// The preview's status bar: " Drucker: ", the name (or "[Unbekannt]") and a blank.
QString statusPrinterName(int printerIndex, const QStringList &printerNames);
QString statusPrinterLabel(int printerIndex, const QStringList &printerNames);

// The dialog form breaks the paragraphs with CR LF, the message box form with LF.
enum class NoPrinterForm { Dialog, MessageBox };
QString noPrinterText(NoPrinterForm form);
void showNoPrinterMessage(NoPrinterForm form);

// A program that saves PDF files needs no printer, so the message is said once
// per printer-less state: again only after a printer was seen in between.
struct NoPrinterNotice {
    bool show = false;
    bool shown = false; // what is remembered afterwards
};
NoPrinterNotice noPrinterNoticeFor(int printerCount, bool shownBefore);

// Applies the rule to the remembered NoPrinterNoticeShown and shows the message
// box form when it is due.
void noticeNoPrinter(int printerCount);

// The preview's status text for the system's printers; without any printer the
// no-printer message (message box form) is shown first, when due.
QString ShowPrinterName(int aPrinterIndex);

// What the printer dialog offers: the system's printers and the entry to
// preselect; without any printer the no-printer message (dialog form) is shown.
struct PrinterList {
    QStringList names;
    int selected = -1;
};
PrinterList loadPrinterList(int printerIndex);

} // namespace PrinterChoice
