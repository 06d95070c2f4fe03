// The controls of the print preview window, built as the form lays them out.

#include "evaluation/ui/Unit_DLG_Preview.h"

#include "controls/BRVGraphics.h"
#include "controls/HouseLook.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/panels/BRVSnapLine.h"
#include "evaluation/ui/ReportPreviewView.h"
#include "evaluation/ui/ReportThumbnails.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Symbols of the tool bar, in the order of the buttons' image indexes. The two
// zoom steps show what they do: "Verkleinern" zooms out.
const char *const ToolBarIcons[]
    = {"zoom-fit-width", "zoom-fit-height", "zoom-fit-best", "zoom-original", "zoom-out",
       "zoom-in",        "document-print",  "document-save", "help-contents", "window-close"};

} // namespace

// Creates every control that Open() connects or fills, so it must run once before anything else
// touches the TB_ members, the view or the labels. Each helper sets the member that is put into
// the layout right after it, so the calls cannot be moved below their addWidget(). From top to
// bottom the window holds the tool bar, the pages and the status bar.
void TDLG_Preview::buildForm()
{
    setObjectName(QStringLiteral("DLG_Preview"));
    // setWindowFlags() replaces the whole set, so Qt::Dialog has to be named again beside the
    // title bar hints.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    // FormConstrainedResize: never smaller than this.
    setMinimumSize(500, 500);
    HouseLook::paintBackground(this, HouseLook::WindowBack);
    setFont(HouseLook::pointFont(10));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildToolBar();
    column->addWidget(ToolBar_Seite);

    auto *client = new QWidget(this);
    auto *row = new QHBoxLayout(client);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    buildThumbs(client);
    row->addWidget(Panel_Thumbs);
    PrintPreview = new ReportPreviewView(client);
    // The stretch of 1 gives the view all width the fixed thumbnail panel leaves. The client area
    // gets the spare height the same way, between the two bars.
    row->addWidget(PrintPreview, 1);
    column->addWidget(client, 1);

    buildStatusBar();
    column->addWidget(Panel_Status);
}

void TDLG_Preview::buildToolBar()
{
    BRVMenuDesigner1 = new TBRVMenuDesigner(this);
    BRVMenuDesigner1->setObjectName(QStringLiteral("BRVMenuDesigner1"));
    BRVMenuDesigner1->setMenuDesign(mdMODERN);
    ToolBar_Seite = new TBRVToolBar(this);
    ToolBar_Seite->setObjectName(QStringLiteral("ToolBar_Seite"));
    ToolBar_Seite->setMenuDesigner(BRVMenuDesigner1);
    ToolBar_Seite->setFont(HouseLook::pointFont(8));
    ToolBar_Seite->setShowCaptions(false);
    ToolBar_Seite->setShowTopLine(false);
    ToolBar_Seite->setShowBottomLine(false);
    ToolBar_Seite->setButtonHeight(32);
    ToolBar_Seite->setButtonWidth(31);
    QList<QImage> images;
    // The position in this list is the image number passed to addToolButton(), 0 to 9. A symbol
    // inserted in the middle shifts the picture of every button after it.
    for (const char *name : ToolBarIcons)
        images.append(BRVGraphics::themeImage(QString::fromLatin1(name), 24));
    ToolBar_Seite->setImages(images);

    TB_PageWidth = addToolButton(QStringLiteral("TB_PageWidth"), 0, QStringLiteral("An Fensterbreite anpassen"));
    TB_PageHeight = addToolButton(QStringLiteral("TB_PageHeight"), 1, QStringLiteral("An Fensterhöhe anpassen"));
    TB_PageWhole = addToolButton(QStringLiteral("TB_PageWhole"), 2, QStringLiteral("An Fenstergröße anpassen"));
    TB_ZoomOrg = addToolButton(QStringLiteral("TB_ZoomOrg"), 3, QStringLiteral("Keine Anpassung"));
    // These four stand for a lasting mode and are shown pressed by the dialog's SetZoomMode(),
    // which expects them in this order: width, height, whole page, 100 %. The zoom steps stay
    // plain buttons.
    for (BRVToolButton *fit : {TB_PageWidth, TB_PageHeight, TB_PageWhole, TB_ZoomOrg})
        fit->setCheckable(true);
    ToolBar_Seite->AddSeparator();
    // Despite its name this button makes the page smaller: image 4 is "zoom-out", and its click
    // asks for mode 5, one step smaller. TB_ZoomOut is the reverse, with "zoom-in" and mode 6.
    TB_ZoomIn = addToolButton(QStringLiteral("TB_ZoomIn"), 4, QStringLiteral("Verkleinern"));
    TB_ZoomOut = addToolButton(QStringLiteral("TB_ZoomOut"), 5, QStringLiteral("Vergrößern"));
    ToolBar_Seite->AddSeparator();
    TB_Print = addToolButton(QStringLiteral("TB_Print"), 6, QStringLiteral("Drucken"));
    ToolBar_Seite->AddSeparator();
    TB_Save = addToolButton(QStringLiteral("TB_Save"), 7, QStringLiteral("Als PDF-Datei speichern"));
    ToolBar_Seite->AddSeparator();
    TB_Help = addToolButton(QStringLiteral("TB_Help"), 8, QStringLiteral("Hilfe"));
    ToolBar_Seite->AddSeparator();
    TB_Close = addToolButton(QStringLiteral("TB_Close"), 9, QStringLiteral("Druckvorschau schließen"));
}

// Appends to the tool bar, so the order of the calls is the order on screen, and ToolBar_Seite
// must exist already. The caption is left empty, which makes the hint the button's only text.
BRVToolButton *TDLG_Preview::addToolButton(const QString &name, int image, const QString &hint)
{
    BRVToolButton *button = ToolBar_Seite->AddButton(QString(), image, hint);
    button->setObjectName(name);
    return button;
}

void TDLG_Preview::buildThumbs(QWidget *client)
{
    Panel_Thumbs = new QWidget(client);
    Panel_Thumbs->setObjectName(QStringLiteral("Panel_Thumbs"));
    // The 150 pixels are the list's 142 plus the 8 kept free for the snap line. These widths, the
    // right margin and the snap size belong together: changing one alone makes the list and the
    // line overlap or leaves a gap.
    Panel_Thumbs->setFixedWidth(150);
    HouseLook::paintBackground(Panel_Thumbs, HouseLook::WindowBack);
    auto *place = new QHBoxLayout(Panel_Thumbs);
    // The snap line docks itself in the 8 pixels at the right.
    place->setContentsMargins(0, 0, 8, 0);
    place->setSpacing(0);
    ThumbnailPreview = new ReportThumbnails(Panel_Thumbs);
    // Thumbnails are 112 pixels wide with their shadow, which leaves 30 for the spacing and a
    // scroll bar.
    ThumbnailPreview->setFixedWidth(142);
    place->addWidget(ThumbnailPreview);

    // A child of the panel but not in its layout. When it changes, SnapLine_ThemenChange() hides
    // or shows the list beside it.
    SnapLine_Themen = new TBRVSnapLine(Panel_Thumbs);
    SnapLine_Themen->setObjectName(QStringLiteral("SnapLine_Themen"));
    SnapLine_Themen->setAlignSnap(TBRVSnapLine::alRight);
    SnapLine_Themen->setSnapSize(8);
    SnapLine_Themen->EdgeSize = 0;
    SnapLine_Themen->setCaption(QStringLiteral("Seiten"));
    SnapLine_Themen->setShowCaption(false);
    SnapLine_Themen->setShowBottomLine(true);
    SnapLine_Themen->setSnapStyle(slModern);
    SnapLine_Themen->HoverEffect = true;
    SnapLine_Themen->setFont(HouseLook::pointFont(10));
    SnapLine_Themen->SnappedHint = QStringLiteral("Thumbnails einblenden");
    SnapLine_Themen->UnSnappedHint = QStringLiteral("Thumbnails ausblenden");
    // The list starts visible, so the first tip offers to hide it.
    SnapLine_Themen->setToolTip(SnapLine_Themen->UnSnappedHint);
}

void TDLG_Preview::buildStatusBar()
{
    Panel_Status = new QWidget(this);
    Panel_Status->setObjectName(QStringLiteral("Panel_Status"));
    Panel_Status->setFixedHeight(21);
    HouseLook::paintBackground(Panel_Status, HouseLook::WindowBack);
    auto *row = new QHBoxLayout(Panel_Status);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Stays empty until Open() calls ShowPrinterName(). Without a stretch it takes the width of
    // its text, and the divider follows directly.
    Label_Status_Printer = new QLabel(Panel_Status);
    Label_Status_Printer->setObjectName(QStringLiteral("Label_Status_Printer"));
    row->addWidget(Label_Status_Printer);
    auto *divider = new QWidget(Panel_Status);
    divider->setObjectName(QStringLiteral("Shape_Status"));
    divider->setFixedWidth(1);
    HouseLook::paintBackground(divider, HouseLook::Divider);
    row->addWidget(divider);
    // The text is only a start value: Open() puts the report's title here, and
    // PrintPreviewEndDoc() sets it again with a space on either side.
    Label_Status_Info = new QLabel(QStringLiteral(" Information"), Panel_Status);
    Label_Status_Info->setObjectName(QStringLiteral("Label_Status_Info"));
    row->addWidget(Label_Status_Info, 1);
}
