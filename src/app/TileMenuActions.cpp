/*
 * Builds the tile menu, the panel behind it and the import and export popup, and carries out the
 * entry the user picks. The constructor creates all widgets once and FParts holds them for the
 * other methods. Opening the menu swaps the top bar for the blend panel, and closing it swaps them
 * back; showHomePage() paints the page beside the menu as a picture sized from the last
 * layOutBlendPanel(). A choice enters through choose(), which handles pages, help, the popup and
 * the program's end itself and passes everything else to openDialog().
 */
#include "app/TileMenuActions.h"

#include "app/TileMenuEntries.h"
#include "app/Unit_DLG_Backup.h"
#include "app/Unit_DLG_DBInfos.h"
#include "app/Unit_DLG_DBPath.h"
#include "app/Unit_DLG_Info.h"
#include "app/Unit_DLG_Settings.h"
#include "app/Unit_HomePage.h"
#include "app/Unit_Tempulin.h"
#include "common/Unit_Var.h"
#include "controls/HouseLook.h"
#include "controls/ProgramSymbols.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVPopupMenu.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/menus/BRVTileMenuColors.h"
#include "controls/menus/BRVTileMenuItem.h"
#include "controls/panels/BRVBlendPanel.h"
#include "controls/panels/VistaGradPanel.h"
#include "data/RunGuarded.h"
#include "invoices/ui/InvoiceArchiveDialog.h"
#include "invoices/ui/OwnDetailsDialog.h"
#include "platform/HelpTopics.h"
#include "platform/Platform.h"
#include "projects/ui/Unit_DLG_Bereiche.h"
#include "transfer/ui/TransferActions.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// One symbol per button entry (ProgramSymbols); an empty image where no theme
// has one keeps the entries' text aligned.
QList<QImage> tileMenuImages()
{
    // The names follow the order of lines() with the "-" entries left out: "tag" is third, as
    // "Bereiche festlegen" is. A new entry there needs a name at the same place here.
    const QStringList names
        = {QStringLiteral("chronometer"),     QStringLiteral("system-users"),     QStringLiteral("tag"),
           QStringLiteral("view-list-tree"),  QStringLiteral("office-chart-pie"), QStringLiteral("view-financial-list"),
           QStringLiteral("user-identity"),   QStringLiteral("configure"),        QStringLiteral("server-database"),
           QStringLiteral("folder"),          QStringLiteral("document-save"),    QStringLiteral("document-import"),
           QStringLiteral("help-contents"),   QStringLiteral("help-about"),       QStringLiteral("security-high"),
           QStringLiteral("application-exit")};
    QList<QImage> images;
    for (const QString &name : names) {
        const QIcon icon = ProgramSymbols::icon(name);
        // The empty image takes up a place in the list, so the symbols after it do not move up by
        // one.
        images.append(icon.isNull() ? QImage() : icon.pixmap(24, 24).toImage());
    }
    return images;
}

} // namespace

QStringList TileMenuActions::lines()
{
    return {QStringLiteral("Tempulin"),
            QStringLiteral("Beteiligte Personen"),
            QStringLiteral("Bereiche festlegen"),
            QStringLiteral("Projekte und Aufgaben"),
            QStringLiteral("Auswertungen"),
            QStringLiteral("-"),
            QStringLiteral("Rechnungen"),
            QStringLiteral("Eigene Angaben"),
            QStringLiteral("-"),
            QStringLiteral("Einstellungen"),
            QStringLiteral("Datenbank"),
            QStringLiteral("Datenverzeichnis"),
            QStringLiteral("Datensicherung"),
            QStringLiteral("Import und Export"),
            QStringLiteral("-"),
            QStringLiteral("Anleitung"),
            QStringLiteral("Informationen"),
            QStringLiteral("Datenschutz"),
            QStringLiteral("-"),
            QStringLiteral("Beenden")};
}

// The window and the top bar are only referred to, not owned, and must outlive this object. The
// widgets built here become children of client or of the blend panel, so Qt deletes them with
// their parents.
TileMenuActions::TileMenuActions(TForm_Tempulin &window, QWidget *client, TVistaGradPanel *topBar)
    : FWindow(window)
    , FTopBar(topBar)
{
    build(client);
}

void TileMenuActions::build(QWidget *client)
{
    FParts.blendPanel = new TBRVBlendPanel(client);
    FParts.blendPanel->setObjectName(QStringLiteral("BlendPanel_Menu"));
    FParts.blendPanel->setBlendTime(100);
    FParts.blendPanel->setColor(HouseLook::color(HouseLook::WindowBack));

    FParts.blendLine = new QFrame(FParts.blendPanel);
    FParts.blendLine->setObjectName(QStringLiteral("Shape_BlendLine"));
    HouseLook::paintBackground(FParts.blendLine, HouseLook::Line);

    FParts.infoBox = new QScrollArea(FParts.blendPanel);
    FParts.infoBox->setObjectName(QStringLiteral("ScrollBox_BlendInfo"));
    FParts.infoBox->setFrameShape(QFrame::NoFrame);
    FParts.infoBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label's size is set by hand in showHomePage() and layOutBlendPanel(); a resizable box
    // would override it.
    FParts.infoBox->setWidgetResizable(false);
    FParts.infoBox->viewport()->setAutoFillBackground(false);
    // A scroll area receives mouse, wheel and paint events at its viewport, so the window's filter
    // has to sit there and not on the box.
    FParts.infoBox->viewport()->installEventFilter(&FWindow);

    // The picture joins its box when the menu first opens (showHomePage):
    // the box measures what it is given, and a label's measure needs the fonts,
    // which the start would then load before anything is shown.
    FParts.infoImage = new QLabel(FParts.infoBox);
    FParts.infoImage->setObjectName(QStringLiteral("Image_BlendInfo"));
    FParts.infoImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FParts.infoImage->hide();

    FParts.tileMenu = new TBRVTileMenu(client);
    FParts.tileMenu->setObjectName(QStringLiteral("BRVTileMenu1"));
    FParts.tileMenu->setGeometry(0, 0, 300, 659);
    FParts.tileMenu->setFont(HouseLook::font(15));
    FParts.tileMenu->setCaption(QStringLiteral("Tempulin"));
    FParts.tileMenu->setMenuItems(lines());
    // The pictures come with the first opening (menuOpened): the
    // start shows the menu closed, and looking up and drawing thirteen theme
    // symbols cost it about a third of its work.
    FParts.tileMenu->setPushTime(100);
    FParts.tileMenu->setShowCloseButton(true);
    FParts.tileMenu->setShowMenuLine(false);
    FParts.tileMenu->setMenuStyle(tmsLight);
    TTileMenuColors *colors = FParts.tileMenu->MenuColors();
    using namespace HouseLook;
    colors->setBackColor(tcolor(WindowBack));
    colors->setFontColor(tcolor(Text));
    colors->setMenuColor(tcolor(WindowBack));
    colors->setMenuLineColor(tcolor(Line));
    colors->setMenuFontColor(tcolor(Text));
    colors->setMenuSelectColor(tcolor(Divider));
    colors->setTileBackColor(tcolor(Line));
    colors->setTileFontColor(tcolor(Black));
    colors->setTileSelectColor(tcolor(TileSelection));
    FParts.tileMenu->raise();
    // This global pointer gives access only; the menu still belongs to client.
    MainTileMenu = FParts.tileMenu;

    buildTransferMenu(client);
    // Has to come last: it reads the tile menu's width and moves the line, the box and the
    // picture, which must all exist by then.
    layOutBlendPanel();
}

void TileMenuActions::buildTransferMenu(QWidget *client)
{
    FMenuDesigner = new TBRVMenuDesigner(client);
    FMenuDesigner->setMenuDesign(mdMODERN);
    FParts.transferMenu = new TBRVPopupMenu(client);
    FParts.transferMenu->setObjectName(QStringLiteral("PopupMenu_ImportExport"));
    FParts.transferMenu->setMenuDesigner(FMenuDesigner);
    // Adds one entry to the popup, which owns the action, and returns it so that its signal can be
    // connected.
    const auto item = [this](const char *name, const QString &text, const QString &symbol) {
        QAction *action = FParts.transferMenu->addAction(ProgramSymbols::icon(symbol), text);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    QAction *import = item("MenuItem_Import", QStringLiteral("Daten &importieren…"), QStringLiteral("document-import"));
    // The popup is the context of the connection, which therefore ends with it. The lambda uses
    // this object, so it must exist for as long as the popup can be used.
    QObject::connect(import, &QAction::triggered, FParts.transferMenu, [this] {
        // The page beneath is built again, so that it shows the new projects and entries.
        if (TransferActions::importData(&FWindow))
            FWindow.rebuildActiveFrame();
    });
    QAction *exportAll
        = item("MenuItem_ExportAll", QStringLiteral("Alle Daten &exportieren"), QStringLiteral("document-export"));
    QObject::connect(exportAll, &QAction::triggered, FParts.transferMenu,
                     [this] { TransferActions::exportAllData(&FWindow); });
    QAction *calendar = item("MenuItem_ExportCalendar", QStringLiteral("Als &Kalender exportieren"),
                             QStringLiteral("view-calendar-day"));
    QObject::connect(calendar, &QAction::triggered, FParts.transferMenu,
                     [this] { TransferActions::exportCalendar(&FWindow); });
}

// The tile menu has slid out: the popup opens where "Import und Export" was,
// with its first entry chosen for the keyboard.
void TileMenuActions::openTransferMenu()
{
    TBRVTileMenu *menu = FParts.tileMenu;
    // The height stays 0, the menu's top edge, when no button with the wanted index is found.
    QPoint at(48, 0);
    for (int line = 0; line < menu->itemCount(); ++line)
        if (menu->Item(line)->ItemIndex == tmeImportExport && menu->Item(line)->ItemStyle() == tisButton)
            at.setY(menu->Item(line)->geometry().bottom());
    // An entry may lie beyond the visible part of the menu: a bottom of 700 in a menu 659 high
    // becomes 659.
    at.setY(std::clamp(at.y(), 0, menu->height()));
    // value(0) gives a null pointer for an empty list, where an index would be out of range.
    FParts.transferMenu->setActiveAction(FParts.transferMenu->actions().value(0));
    // popup() returns at once; the user's choice arrives later through the triggered signals
    // connected in buildTransferMenu().
    FParts.transferMenu->popup(menu->mapToGlobal(at));
}

void TileMenuActions::menuOpened()
{
    // True at the first opening only: tileMenuImages() returns an entry even for a symbol not
    // found, so the list is not empty afterwards.
    if (FParts.tileMenu->Images().isEmpty())
        FParts.tileMenu->setImages(tileMenuImages());
    FTopBar->hide();
    // The order matters: the panel is raised first and the menu after it, or the panel would cover
    // the menu.
    FParts.blendPanel->raise();
    FParts.tileMenu->raise();
    FParts.blendPanel->BlendIn();
}

void TileMenuActions::menuClosed()
{
    // Undoes menuOpened(): the panel blends out and the top bar, hidden while the menu was open,
    // comes back.
    FParts.blendPanel->BlendOut();
    FTopBar->show();
}

void TileMenuActions::showHomePage()
{
    RunGuarded([this] {
        // Only the first call puts the label into the box, which owns it from then on.
        if (FParts.infoBox->widget() != FParts.infoImage)
            FParts.infoBox->setWidget(FParts.infoImage);
        const HomePageContent content = LadeHomePage();
        const QScreen *screen = FParts.infoImage->screen();
        const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        const qreal ratio = FParts.infoImage->devicePixelRatioF();
        // The width comes from the last layOutBlendPanel(). It is at least 1 because an image
        // without width is null and cannot be painted on.
        const int width = std::max(1, FParts.infoImage->width());
        // A short page is stretched to fill the box, a long one makes it scroll: in a box 600
        // high, content of 400 gives 600 and content of 900 gives 900.
        const int height = std::max({1, HomePageHeight(content, dpi), FParts.infoBox->viewport()->height()});
        // The image is made in device pixels while painting uses logical ones: 400 by 600 at a
        // ratio of 1.5 gives 600 by 900 pixels, which keeps the text sharp.
        QImage page(QSize(width, height) * ratio, QImage::Format_RGB32);
        page.setDevicePixelRatio(ratio);
        // Converts dots per inch to dots per metre, 96 to 3780. The image must carry the
        // resolution HomePageHeight() was given, or fonts sized in points would not fit the
        // measured height.
        const int dotsPerMeter = qRound(dpi / 0.0254);
        page.setDotsPerMeterX(dotsPerMeter);
        page.setDotsPerMeterY(dotsPerMeter);
        PaintHomePage(page, content);
        FParts.infoImage->setPixmap(QPixmap::fromImage(page));
        // The box does not size its widget, so the label has to take the picture's logical size
        // here for the scroll range to be right.
        FParts.infoImage->resize(width, height);
    });
}

void TileMenuActions::closeMenu()
{
    // Hides the menu alone; the blend panel and the top bar are changed in menuClosed().
    FParts.tileMenu->HideMenu();
}

void TileMenuActions::layOutBlendPanel()
{
    // The dividing line stands one pixel to the right of the menu: a menu 300 wide puts it at 301.
    const int lineLeft = FParts.tileMenu->width() + 1;
    const int panelWidth = FParts.blendPanel->width();
    const int panelHeight = FParts.blendPanel->height();
    // The limit of 0 keeps a panel lower than 16 pixels from giving a negative height.
    FParts.blendLine->setGeometry(lineLeft, 8, 2, std::max(0, panelHeight - 16));
    // Right-aligned with margins of 8 pixels.
    const int boxWidth = std::max(0, panelWidth - lineLeft - 16);
    // With a panel of 1000 and the line at 301 the box is 683 wide and starts at 309, eight pixels
    // from the line's left edge.
    FParts.infoBox->setGeometry(panelWidth - 8 - boxWidth, 8, boxWidth, std::max(0, panelHeight - 16));
    // Every new layout starts at the top of the page again, matching the label's move to the
    // origin below.
    FParts.infoBox->verticalScrollBar()->setValue(0);
    FParts.infoImage->move(0, 0);
    // The label is 24 pixels narrower than the box, which leaves room for the vertical scroll bar.
    // Its height and picture stay as they were until showHomePage() paints for the new width.
    FParts.infoImage->resize(std::max(0, panelWidth - lineLeft - 40), FParts.infoImage->height());
}

// Handles the entries that need no dialog object. The index is cast without a check, so an unknown
// number runs through both switches and does nothing.
void TileMenuActions::choose(int index)
{
    switch (static_cast<TileMenuEntry>(index)) {
    case tmeTempulin:
        FWindow.ShowFrame(fcTracking);
        break;
    case tmePersonen:
        FWindow.ShowFrame(fcPersonen);
        break;
    case tmeProjekte:
        FWindow.ShowFrame(fcProjekte);
        break;
    case tmeAuswertungen:
        FWindow.ShowFrame(fcAuswertung);
        break;
    case tmeAnleitung:
        FWindow.ShowHelpContext(htManual);
        break;
    case tmeDatenschutz:
        FWindow.ShowHelpContext(htPrivacy);
        break;
    case tmeBeenden:
        // Ends the program even when closing the window would only hide it.
        FWindow.endProgram();
        break;
    case tmeImportExport:
        // This entry leads to a second menu, so the action itself follows from the popup and not
        // from here.
        openTransferMenu();
        break;
    default:
        openDialog(index);
        break;
    }
}

// Each dialog lives on the stack of its own case with the window as parent, and is destroyed when
// the case ends. Whatever is needed from it must be read before that.
void TileMenuActions::openDialog(int index)
{
    switch (static_cast<TileMenuEntry>(index)) {
    case tmeBereiche: {
        // The area dialog is the one case here that refreshes the active page afterwards, and it
        // does so whatever the dialog's result was.
        TDLG_Bereiche Dlg(&FWindow);
        platform().execDialog(Dlg);
        // The page beneath may filter by an area that was renamed or deleted.
        if (FrameBase *page = FWindow.activeFrame())
            page->reloadBereiche();
        break;
    }
    case tmeRechnungen: {
        InvoiceArchiveDialog dialog(&FWindow);
        platform().execDialog(dialog);
        break;
    }
    case tmeEigeneAngaben: {
        OwnDetailsDialog dialog(&FWindow);
        platform().execDialog(dialog);
        break;
    }
    case tmeEinstellungen: {
        TDLG_Settings Dlg(&FWindow);
        platform().execDialog(Dlg);
        break;
    }
    case tmeDatenbank: {
        TDLG_DBInfos Dlg(&FWindow);
        platform().execDialog(Dlg);
        break;
    }
    case tmeDatenverzeichnis: {
        TDLG_DBPath Dlg(&FWindow);
        platform().execDialog(Dlg);
        // Asked only after execDialog() has returned. Dlg is still a living child of the window
        // during the call that follows, so the window must not be deleted inside it.
        if (Dlg.programMustEnd())
            FWindow.endProgramAfterDialog();
        break;
    }
    case tmeDatensicherung: {
        TDLG_Backup Dlg(&FWindow);
        platform().execDialog(Dlg);
        // The same order as for the data folder: the dialog finishes first, then the program is
        // ended from here and not from inside the dialog.
        if (Dlg.programMustEnd())
            FWindow.endProgramAfterDialog();
        break;
    }
    case tmeInformationen: {
        TDLG_Info Dlg(&FWindow);
        platform().execDialog(Dlg);
        break;
    }
    // An entry without a dialog leaves everything as it is.
    default:
        break;
    }
}
