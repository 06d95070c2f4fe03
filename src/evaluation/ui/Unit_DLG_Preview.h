#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QStringList>

#include <memory>
#include <optional>

class QLabel;
class QTreeView;
class QWidget;
class ReportPreviewView;
class ReportThumbnails;
class TBRVMenuDesigner;
class TBRVSnapLine;
class TBRVToolBar;
class BRVToolButton;
struct ReportDocument;

// "Druckvorschau": lays a report out as paper pages, shows them with page
// thumbnails and zoom, prints them on the printer chosen in the printer dialog
// and saves them as a PDF file. The producer keeps its list and lines; the
// dialog reads them while it is open and builds all pages before it is shown.
class TDLG_Preview final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Preview)

public:
    // Table report of the producer's list, on paper turned as asked; the header
    // lines may be absent. Without a list no pages are built.
    TDLG_Preview(QWidget *parent, const QTreeView *aListView, const QString &aTitle, const QStringList *aLines,
                 QPageLayout::Orientation aOrientation);
    // Text report: title and marked-up lines on one portrait page.
    TDLG_Preview(QWidget *parent, const QString &aTitle, const QStringList &aLines);
    // Pages laid out by their producer (an invoice letter), shown as they are.
    TDLG_Preview(QWidget *parent, std::shared_ptr<const ReportDocument> aDocument);
    ~TDLG_Preview() override;

    // Modes 1 page width, 2 page height, 3 whole page, 4 100 %, 5 one step
    // smaller, 6 one step larger; anything else is 3.
    void SetZoomMode(int mode);
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private Q_SLOTS:
    void TB_PageWidthClick() { SetZoomMode(1); }
    void TB_PageHeightClick() { SetZoomMode(2); }
    void TB_PageWholeClick() { SetZoomMode(3); }
    void TB_ZoomOrgClick() { SetZoomMode(4); }
    void TB_ZoomInClick() { SetZoomMode(5); }
    void TB_ZoomOutClick() { SetZoomMode(6); }
    void TB_PrintClick();
    void TB_SaveClick();
    void TB_HelpClick();
    void TB_CloseClick();
    void SnapLine_ThemenChange();

private:
    // Unit_DLG_PreviewForm.cpp: the window's controls.
    void buildForm();
    void buildToolBar();
    BRVToolButton *addToolButton(const QString &name, int image, const QString &hint);
    void buildThumbs(QWidget *client);
    void buildStatusBar();

    void Open();
    bool FormKeyDown(int aKey);
    void ShowPrinterName();
    void LoadWindowPlacement();
    void SaveWindowPlacement();
    void buildPages();
    void PrintPreviewBeginDoc();
    void PrintPreviewEndDoc();
    void updatePrintButton();

    QString FTitle;
    std::optional<QStringList> FLines;
    const QTreeView *FListView = nullptr;
    QPageLayout::Orientation FOrientation = QPageLayout::Landscape;
    int FPrintMode = 0; // 0 table report, 1 text report, 2 pages laid out by the producer
    bool FBusy = false;
    std::shared_ptr<const ReportDocument> FDocument;
    std::shared_ptr<const ReportDocument> FLaidOut; // mode 2

    TBRVMenuDesigner *BRVMenuDesigner1 = nullptr;
    TBRVToolBar *ToolBar_Seite = nullptr;
    BRVToolButton *TB_PageWidth = nullptr;
    BRVToolButton *TB_PageHeight = nullptr;
    BRVToolButton *TB_PageWhole = nullptr;
    BRVToolButton *TB_ZoomOrg = nullptr;
    BRVToolButton *TB_ZoomIn = nullptr;
    BRVToolButton *TB_ZoomOut = nullptr;
    BRVToolButton *TB_Print = nullptr;
    BRVToolButton *TB_Save = nullptr;
    BRVToolButton *TB_Help = nullptr;
    BRVToolButton *TB_Close = nullptr;
    QWidget *Panel_Thumbs = nullptr;
    ReportThumbnails *ThumbnailPreview = nullptr;
    TBRVSnapLine *SnapLine_Themen = nullptr;
    ReportPreviewView *PrintPreview = nullptr;
    QWidget *Panel_Status = nullptr;
    QLabel *Label_Status_Printer = nullptr;
    QLabel *Label_Status_Info = nullptr;
};
