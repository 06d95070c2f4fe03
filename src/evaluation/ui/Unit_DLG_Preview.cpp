/*
 * Runs the print preview dialog from the first layout to printing and saving. Each constructor
 * stores its source and sets FPrintMode, and Open() then builds the controls, connects them,
 * restores the window's place and lays out the pages. The view and the thumbnails share the
 * resulting FDocument, which is also what gets saved as PDF. Printing goes back to the source
 * instead, because another printer may have other paper. FBusy spans layout and printing and holds
 * back print, save and close meanwhile.
 */
#include "evaluation/ui/Unit_DLG_Preview.h"

#include "common/IniFile.h"
#include "common/Unit_Settings.h"
#include "common/Unit_Var.h"
#include "controls/KeyPreview.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/panels/BRVSnapLine.h"
#include "data/RunGuarded.h"
#include "data/TBusyCursor.h"
#include "evaluation/PrinterChoice.h"
#include "evaluation/TableReportBuilder.h"
#include "evaluation/TextReportBuilder.h"
#include "evaluation/pdf/ReportPdf.h"
#include "evaluation/ui/ProgramPrinter.h"
#include "evaluation/ui/ReportPreviewView.h"
#include "evaluation/ui/ReportPrinting.h"
#include "evaluation/ui/ReportThumbnails.h"
#include "evaluation/ui/Unit_DLG_Printer.h"
#include "platform/HelpTopics.h"
#include "platform/Platform.h"
#include "ui/ListViewTable.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeView>

namespace {

const QString PlacementSection = QStringLiteral("PREVIEW");
constexpr QSize DefaultSize(800, 600);
constexpr int PreviewHelpTopic = htPreview;

// Copies columns and rows out of the list at each call, so a print job takes the list as it is
// then, not as it was when the preview opened.
TableReport tableReportOf(const QTreeView &listView, const QString &aTitle, const std::optional<QStringList> &lines,
                          QPageLayout::Orientation aOrientation)
{
    TableReport report;
    report.title = aTitle;
    report.headerLines = lines;
    report.columns = ListViewTable::columns(listView);
    report.rows = ListViewTable::rows(listView);
    report.orientation = aOrientation;
    return report;
}

} // namespace

// The header lines are copied, and a null pointer becomes "no lines". The list is only pointed to
// and is read again when printing, so it must live as long as the dialog can print.
TDLG_Preview::TDLG_Preview(QWidget *parent, const QTreeView *aListView, const QString &aTitle,
                           const QStringList *aLines, QPageLayout::Orientation aOrientation)
    : QDialog(parent)
    , FTitle(aTitle)
    , FLines(aLines ? std::optional<QStringList>(*aLines) : std::nullopt)
    , FListView(aListView)
    , FOrientation(aOrientation)
    , FPrintMode(0)
{
    Open();
}

TDLG_Preview::TDLG_Preview(QWidget *parent, const QString &aTitle, const QStringList &aLines)
    : QDialog(parent)
    , FTitle(aTitle)
    , FLines(aLines)
    , FOrientation(QPageLayout::Portrait)
    , FPrintMode(1)
{
    Open();
}

// The document must not be null, as its title is read here. FTitle is declared before FLaidOut and
// therefore initialised first, so the title is taken before the pointer is moved away; swapping
// the two members would break this.
TDLG_Preview::TDLG_Preview(QWidget *parent, std::shared_ptr<const ReportDocument> aDocument)
    : QDialog(parent)
    , FTitle(aDocument->title)
    , FOrientation(QPageLayout::Portrait)
    , FPrintMode(2)
    , FLaidOut(std::move(aDocument))
{
    Open();
}

TDLG_Preview::~TDLG_Preview()
{
    // The child controls and the window still exist here, as QDialog's own destructor runs
    // afterwards. The place is saved whichever way the dialog was closed.
    SaveWindowPlacement();
}

// buildForm() comes first because every connect() below needs the controls it creates. The pages
// come last, when the zoom mode is set and the thumbnails are already connected to the view.
void TDLG_Preview::Open()
{
    buildForm();
    connect(TB_PageWidth, &QToolButton::clicked, this, &TDLG_Preview::TB_PageWidthClick);
    connect(TB_PageHeight, &QToolButton::clicked, this, &TDLG_Preview::TB_PageHeightClick);
    connect(TB_PageWhole, &QToolButton::clicked, this, &TDLG_Preview::TB_PageWholeClick);
    connect(TB_ZoomOrg, &QToolButton::clicked, this, &TDLG_Preview::TB_ZoomOrgClick);
    connect(TB_ZoomIn, &QToolButton::clicked, this, &TDLG_Preview::TB_ZoomInClick);
    connect(TB_ZoomOut, &QToolButton::clicked, this, &TDLG_Preview::TB_ZoomOutClick);
    connect(TB_Print, &QToolButton::clicked, this, &TDLG_Preview::TB_PrintClick);
    connect(TB_Save, &QToolButton::clicked, this, &TDLG_Preview::TB_SaveClick);
    connect(TB_Help, &QToolButton::clicked, this, &TDLG_Preview::TB_HelpClick);
    connect(TB_Close, &QToolButton::clicked, this, &TDLG_Preview::TB_CloseClick);
    connect(SnapLine_Themen, &TBRVSnapLine::OnChange, this, &TDLG_Preview::SnapLine_ThemenChange);
    connect(ThumbnailPreview, &ReportThumbnails::pageChosen, PrintPreview, &ReportPreviewView::setCurrentPage);
    // The form sees F1 and Escape before the control that has the focus.
    new KeyPreview(this, [this](int key, Qt::KeyboardModifiers) { return FormKeyDown(key); });

    LoadWindowPlacement();
    ShowPrinterName();
    SetZoomMode(3);
    setWindowTitle(QStringLiteral("Druckvorschau"));
    Label_Status_Info->setText(FTitle);
    buildPages();
}

// The pages are laid out on the paper of the printer named in the status bar.
void TDLG_Preview::buildPages()
{
    PrintPreviewBeginDoc();
    RunGuarded([this] {
        TBusyCursor busy;
        // The new document is filled locally and reaches FDocument only in the last step. If the
        // layout throws, FDocument stays null, and the view and thumbnails treat that as a report
        // without pages. In mode 0 without a list the document gets a title but no pages.
        auto document = std::make_shared<ReportDocument>();
        document->title = FTitle;
        SelectProgramPrinter(PrinterIndex);
        if (FPrintMode == 2)
            *document = *FLaidOut;
        else if (FPrintMode == 1)
            *document = BuildTextReport(TextReport {FTitle, FLines.value_or(QStringList())}, ProgramPaper());
        else if (FListView)
            *document = BuildTableReport(tableReportOf(*FListView, FTitle, FLines, FOrientation), ProgramPaper());
        FDocument = std::move(document);
    });
    // The view comes before the thumbnails, because they choose page 0 at once and the view checks
    // that number against its own document. Both come before PrintPreviewEndDoc(), which asks the
    // view for its page count.
    PrintPreview->setDocument(FDocument);
    ThumbnailPreview->setDocument(FDocument);
    PrintPreviewEndDoc();
}

void TDLG_Preview::PrintPreviewBeginDoc()
{
    // Disabling the buttons is not enough, since the title bar's close button and the save button
    // stay usable; reject() and TB_SaveClick() test this flag.
    FBusy = true;
    TB_Print->setEnabled(false);
    TB_Close->setEnabled(false);
}

void TDLG_Preview::PrintPreviewEndDoc()
{
    FBusy = false;
    // Print is not simply switched on again: it stays off without a printer or without pages.
    updatePrintButton();
    TB_Close->setEnabled(true);
    Label_Status_Info->setText(QLatin1Char(' ') + FTitle + QLatin1Char(' '));
}

void TDLG_Preview::updatePrintButton()
{
    const bool printable = !platform().printerNames().isEmpty() && PrintPreview->pageCount() > 0;
    TB_Print->setEnabled(printable);
}

void TDLG_Preview::SetZoomMode(int aMode)
{
    PrintPreview->SetZoomMode(aMode);
    // The tool bar paints a button pressed while it is down, so the chosen fit
    // mode's button is kept down.
    const int pressed = PrintPreview->pressedZoomButton();
    BRVToolButton *const fits[] = {TB_PageWidth, TB_PageHeight, TB_PageWhole, TB_ZoomOrg};
    for (int mode = 1; mode <= 4; ++mode) {
        BRVToolButton *button = fits[mode - 1];
        button->setChecked(mode == pressed);
        button->setDown(mode == pressed);
    }
}

void TDLG_Preview::ShowPrinterName()
{
    Label_Status_Printer->setText(PrinterChoice::ShowPrinterName(PrinterIndex));
}

void TDLG_Preview::TB_PrintClick()
{
    if (FBusy)
        return;
    TDLG_Printer printerDialog(this);
    if (printerDialog.exec() != QDialog::Accepted)
        return;
    PrintPreviewBeginDoc();
    // The window keeps answering between pages; its buttons wait for the job.
    const auto keepResponsive = [] { QCoreApplication::processEvents(); };
    // Modes 0 and 1 are laid out again inside ReportPrinting for the paper of the printer just
    // selected, so page breaks can differ from the preview. Mode 2 sends the producer's pages
    // unchanged.
    RunGuarded([this, &keepResponsive] {
        TBusyCursor busy;
        SelectProgramPrinter(PrinterIndex);
        if (FPrintMode == 2)
            ReportPrinting::printDocument(ProgramPrinter(), *FLaidOut, keepResponsive);
        else if (FPrintMode == 1)
            ReportPrinting::printTextReport(ProgramPrinter(), TextReport {FTitle, FLines.value_or(QStringList())},
                                            keepResponsive);
        else if (FListView)
            ReportPrinting::printTableReport(ProgramPrinter(), tableReportOf(*FListView, FTitle, FLines, FOrientation),
                                             keepResponsive);
    });
    // Has to follow every job: until FBusy is cleared, reject() refuses to close the window.
    PrintPreviewEndDoc();
}

void TDLG_Preview::TB_SaveClick()
{
    if (FBusy || !FDocument)
        return;
    if (FDocument->pages.empty()) {
        platform().messageDlg(QStringLiteral("Der Bericht hat keine Seiten, die gespeichert werden könnten."),
                              mtInformation, mbOK);
        return;
    }
    // No file name means that nothing was chosen, and nothing is written.
    const std::optional<QString> fileName = ChooseReportPdfFile(FTitle);
    if (!fileName)
        return;
    RunGuarded([this, &fileName] {
        TBusyCursor busy;
        SaveReportPdf(*FDocument, *fileName);
    });
}

void TDLG_Preview::TB_HelpClick()
{
    platform().showHelp(HelpFolder(), PreviewHelpTopic);
}

void TDLG_Preview::TB_CloseClick()
{
    reject();
}

// The window's close button waits for a print job as "Schließen" does.
void TDLG_Preview::reject()
{
    // QDialog's close event also ends up in reject(), and a dialog that is still visible
    // afterwards stays open.
    if (!FBusy)
        QDialog::reject();
}

void TDLG_Preview::SnapLine_ThemenChange()
{
    ThumbnailPreview->setVisible(!SnapLine_Themen->IsSnapped);
}

// Returns true when the key is used up. Both the key preview and keyPressEvent() ask here, so the
// two paths treat a key alike.
bool TDLG_Preview::FormKeyDown(int aKey)
{
    switch (aKey) {
    case Qt::Key_F1:
        TB_HelpClick();
        return true;
    case Qt::Key_Escape:
        if (TB_Close->isEnabled())
            TB_CloseClick();
        // Escape counts as handled even while Close is disabled, so it does not travel on to
        // QDialog.
        return true;
    default:
        return false;
    }
}

void TDLG_Preview::keyPressEvent(QKeyEvent *event)
{
    if (!FormKeyDown(event->key()))
        QDialog::keyPressEvent(event);
}

void TDLG_Preview::LoadWindowPlacement()
{
    const IniFile ini(IniFilePath);
    // DefaultSize and the screen size go in with the section, which SaveWindowPlacement() writes
    // under the same name.
    WindowPlacing::apply(*this, ReadWindowPlacement(ini, PlacementSection, WindowPlacing::screenSize(), DefaultSize));
}

void TDLG_Preview::SaveWindowPlacement()
{
    IniFile ini(IniFilePath);
    WriteWindowPlacement(ini, PlacementSection, WindowPlacing::current(*this));
}
