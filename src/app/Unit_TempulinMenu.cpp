// The main window's top bar, tile menu and the blend panel beside the menu.
#include "app/Unit_Tempulin.h"

#include "app/TileMenuEntries.h"
#include "app/Unit_DLG_Backup.h"
#include "app/Unit_DLG_DBInfos.h"
#include "app/Unit_DLG_DBPath.h"
#include "app/Unit_DLG_Info.h"
#include "app/Unit_DLG_Settings.h"
#include "app/Unit_HomePage.h"
#include "common/Unit_Var.h"
#include "controls/BRVBlendPanel.h"
#include "controls/BRVTileMenu.h"
#include "controls/BRVTileMenuColors.h"
#include "controls/HouseLook.h"
#include "controls/ProgramSymbols.h"
#include "controls/VistaGradPanel.h"
#include "data/RunGuarded.h"
#include "platform/HelpTopics.h"
#include "platform/Platform.h"
#include "projects/ui/Unit_DLG_Bereiche.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// One symbol per button entry (ProgramSymbols); an empty image where no theme
// has one keeps the entries' text aligned.
QList<QImage> tileMenuImages()
{
    // The names follow the order of tileMenuLines with its separators left out: 16 lines less 3
    // "-" make 13 names. "document-save", the ninth name, thus belongs to "Datensicherung", the
    // ninth line that is not a separator. A name added or moved on one side only would shift the
    // symbols of the entries after it.
    const QStringList names
        = {QStringLiteral("chronometer"),     QStringLiteral("system-users"),     QStringLiteral("tag"),
           QStringLiteral("view-list-tree"),  QStringLiteral("office-chart-pie"), QStringLiteral("configure"),
           QStringLiteral("server-database"), QStringLiteral("folder"),           QStringLiteral("document-save"),
           QStringLiteral("help-contents"),   QStringLiteral("help-about"),       QStringLiteral("security-high"),
           QStringLiteral("application-exit")};
    QList<QImage> images;
    for (const QString &name : names) {
        const QIcon icon = ProgramSymbols::icon(name);
        images.append(icon.isNull() ? QImage() : icon.pixmap(24, 24).toImage());
    }
    return images;
}

} // namespace

// The entry texts from top to bottom, with "-" standing between the groups. A new entry needs its
// line here, its symbol at the matching place in tileMenuImages and a case in
// BRVTileMenu1ItemClick.
QStringList TForm_Tempulin::tileMenuLines()
{
    return {QStringLiteral("Tempulin"),
            QStringLiteral("Beteiligte Personen"),
            QStringLiteral("Bereiche festlegen"),
            QStringLiteral("Projekte und Aufgaben"),
            QStringLiteral("Auswertungen"),
            QStringLiteral("-"),
            QStringLiteral("Einstellungen"),
            QStringLiteral("Datenbank"),
            QStringLiteral("Datenverzeichnis"),
            QStringLiteral("Datensicherung"),
            QStringLiteral("-"),
            QStringLiteral("Anleitung"),
            QStringLiteral("Informationen"),
            QStringLiteral("Datenschutz"),
            QStringLiteral("-"),
            QStringLiteral("Beenden")};
}

void TForm_Tempulin::buildTopBar(QWidget *client)
{
    VGradPanel_Home = new TVistaGradPanel(client);
    VGradPanel_Home->setObjectName(QStringLiteral("VGradPanel_Home"));
    HouseLook::flatBand(VGradPanel_Home, 24, 15);
    VGradPanel_Home->ButtomLine = true;
    // The leading blank belongs to the caption's form: setTopBarText puts one before each text,
    // and topBarText cuts the first character off again.
    VGradPanel_Home->setCaption(QStringLiteral(" Tempulin"));
    VGradPanel_Home->setShowDate(true);
    VGradPanel_Home->setShowTime(true);
    VGradPanel_Home->setShowKW(false);
}

// Creates the blend panel with its line and info box first and the tile menu after them, then
// connects the signals. The layout comes last, because BlendPanel_MenuResize measures the menu and
// moves the panel's children, so all of them must exist by then.
void TForm_Tempulin::buildMenu(QWidget *client)
{
    BlendPanel_Menu = new TBRVBlendPanel(client);
    BlendPanel_Menu->setObjectName(QStringLiteral("BlendPanel_Menu"));
    BlendPanel_Menu->setBlendTime(100);
    BlendPanel_Menu->setColor(HouseLook::color(HouseLook::WindowBack));

    Shape_BlendLine = new QFrame(BlendPanel_Menu);
    Shape_BlendLine->setObjectName(QStringLiteral("Shape_BlendLine"));
    HouseLook::paintBackground(Shape_BlendLine, HouseLook::Line);

    ScrollBox_BlendInfo = new QScrollArea(BlendPanel_Menu);
    ScrollBox_BlendInfo->setObjectName(QStringLiteral("ScrollBox_BlendInfo"));
    ScrollBox_BlendInfo->setFrameShape(QFrame::NoFrame);
    ScrollBox_BlendInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label keeps the size BlendPanel_MenuBlendIn gives it, so a page taller than the box can
    // be scrolled instead of being squeezed into it.
    ScrollBox_BlendInfo->setWidgetResizable(false);
    ScrollBox_BlendInfo->viewport()->setAutoFillBackground(false);
    // Clicks on the scroll area arrive at its viewport and not at the blend panel. The window's
    // eventFilter picks up the mouse release there and closes the menu, as a click on the bare
    // panel does.
    ScrollBox_BlendInfo->viewport()->installEventFilter(this);

    // The picture joins its box when the menu first opens (BlendPanel_MenuBlendIn):
    // the box measures what it is given, and a label's measure needs the fonts,
    // which the start would then load before anything is shown.
    Image_BlendInfo = new QLabel(ScrollBox_BlendInfo);
    Image_BlendInfo->setObjectName(QStringLiteral("Image_BlendInfo"));
    Image_BlendInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image_BlendInfo->hide();

    BRVTileMenu1 = new TBRVTileMenu(client);
    BRVTileMenu1->setObjectName(QStringLiteral("BRVTileMenu1"));
    BRVTileMenu1->setGeometry(0, 0, 300, 659);
    BRVTileMenu1->setFont(HouseLook::font(15));
    BRVTileMenu1->setCaption(QStringLiteral("Tempulin"));
    BRVTileMenu1->setMenuItems(tileMenuLines());
    // The pictures come with the first opening (BRVTileMenu1ShowMenu): the
    // start shows the menu closed, and looking up and drawing thirteen theme
    // symbols cost it about a third of its work.
    BRVTileMenu1->setPushTime(100);
    BRVTileMenu1->setShowCloseButton(true);
    BRVTileMenu1->setShowMenuLine(false);
    BRVTileMenu1->setMenuStyle(tmsLight);
    TTileMenuColors *colors = BRVTileMenu1->MenuColors();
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
    BRVTileMenu1->raise();
    MainTileMenu = BRVTileMenu1;

    connect(BRVTileMenu1, &TBRVTileMenu::OnItemClick, this, &TForm_Tempulin::BRVTileMenu1ItemClick);
    connect(BRVTileMenu1, &TBRVTileMenu::OnShowMenu, this, &TForm_Tempulin::BRVTileMenu1ShowMenu);
    connect(BRVTileMenu1, &TBRVTileMenu::OnHideMenu, this, &TForm_Tempulin::BRVTileMenu1HideMenu);
    connect(BlendPanel_Menu, &TBRVBlendPanel::OnBlendIn, this, &TForm_Tempulin::BlendPanel_MenuBlendIn);
    connect(BlendPanel_Menu, &TBRVBlendPanel::OnClick, this, &TForm_Tempulin::BlendPanel_MenuClick);
    connect(BlendPanel_Menu, &TBRVBlendPanel::onResize, this, &TForm_Tempulin::BlendPanel_MenuResize);
    // Gives line, box and picture their first places without waiting for a resize of the panel.
    BlendPanel_MenuResize();
}

void TForm_Tempulin::BRVTileMenu1ShowMenu()
{
    // tileMenuImages returns an entry for each name even where the theme has no symbol, so the
    // list is filled after the first opening and the lookup is not repeated.
    if (BRVTileMenu1->Images().isEmpty())
        BRVTileMenu1->setImages(tileMenuImages());
    VGradPanel_Home->hide();
    // The order counts: the menu is raised after the panel and so ends up above it.
    BlendPanel_Menu->raise();
    BRVTileMenu1->raise();
    BlendPanel_Menu->BlendIn();
}

void TForm_Tempulin::BRVTileMenu1HideMenu()
{
    BlendPanel_Menu->BlendOut();
    VGradPanel_Home->show();
}

// Paints the home page anew at each blend-in, at the width BlendPanel_MenuResize last gave the
// label. Sizes are in logical pixels and only the image is scaled: 459 x 600 at a ratio of 2 gives
// an image of 918 x 1200 pixels that is still shown as 459 x 600.
void TForm_Tempulin::BlendPanel_MenuBlendIn()
{
    RunGuarded([this] {
        if (ScrollBox_BlendInfo->widget() != Image_BlendInfo)
            ScrollBox_BlendInfo->setWidget(Image_BlendInfo);
        const HomePageContent content = LadeHomePage();
        const QScreen *screen = Image_BlendInfo->screen();
        const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        const qreal ratio = Image_BlendInfo->devicePixelRatioF();
        // A narrow panel can leave the label with width 0, and an image without width or height
        // would be null and could not be painted on.
        const int width = std::max(1, Image_BlendInfo->width());
        // A short page is stretched to fill the box, a long one sets the height itself: 900 in a
        // viewport of 600 leaves 300 to scroll.
        const int height = std::max({1, HomePageHeight(content, dpi), ScrollBox_BlendInfo->viewport()->height()});
        QImage page(QSize(width, height) * ratio, QImage::Format_RGB32);
        page.setDevicePixelRatio(ratio);
        // An inch is 0.0254 m, so 96 dpi become 3780 dots per metre. The image then has the same
        // resolution that HomePageHeight was given, and text sized in points is painted at the
        // scale it was measured for.
        const int dotsPerMeter = qRound(dpi / 0.0254);
        page.setDotsPerMeterX(dotsPerMeter);
        page.setDotsPerMeterY(dotsPerMeter);
        PaintHomePage(page, content);
        Image_BlendInfo->setPixmap(QPixmap::fromImage(page));
        Image_BlendInfo->resize(width, height);
    });
}

// Only the menu is told to close; blending the panel out and bringing the top bar back is left to
// BRVTileMenu1HideMenu, which follows the menu's OnHideMenu.
void TForm_Tempulin::BlendPanel_MenuClick()
{
    BRVTileMenu1->HideMenu();
}

// With a menu 300 wide and a panel of 1000 x 700, the line stands at 301 with a height of 684, and
// the box is 683 wide, from 309 to 992. The lower bounds of 0 keep a very small panel from
// producing negative sizes.
void TForm_Tempulin::BlendPanel_MenuResize()
{
    const int lineLeft = BRVTileMenu1->width() + 1;
    const int panelWidth = BlendPanel_Menu->width();
    const int panelHeight = BlendPanel_Menu->height();
    Shape_BlendLine->setGeometry(lineLeft, 8, 2, std::max(0, panelHeight - 16));
    // Right-aligned with margins of 8 pixels.
    const int boxWidth = std::max(0, panelWidth - lineLeft - 16);
    ScrollBox_BlendInfo->setGeometry(panelWidth - 8 - boxWidth, 8, boxWidth, std::max(0, panelHeight - 16));
    // The scroll bar goes back to the top together with the picture; moving only the label would
    // leave the bar showing another position.
    ScrollBox_BlendInfo->verticalScrollBar()->setValue(0);
    Image_BlendInfo->move(0, 0);
    // The picture is 24 pixels narrower than the box, 659 against 683 in the example, which leaves
    // room for the vertical scroll bar. With the horizontal bar switched off, anything beneath it
    // could not be scrolled into view.
    Image_BlendInfo->resize(std::max(0, panelWidth - lineLeft - 40), Image_BlendInfo->height());
}

// Pages are switched through ShowFrame, while the dialogs live on the stack for the length of
// their case. An index without a case does nothing.
void TForm_Tempulin::BRVTileMenu1ItemClick(int Index)
{
    switch (static_cast<TileMenuEntry>(Index)) {
    case tmeTempulin:
        ShowFrame(fcTracking);
        break;
    case tmePersonen:
        ShowFrame(fcPersonen);
        break;
    case tmeProjekte:
        ShowFrame(fcProjekte);
        break;
    case tmeAuswertungen:
        ShowFrame(fcAuswertung);
        break;
    case tmeAnleitung:
        ShowHelpContext(htManual);
        break;
    case tmeDatenschutz:
        ShowHelpContext(htPrivacy);
        break;
    case tmeBeenden:
        // Ends the program even when closing the window would only hide it.
        endProgram();
        break;
    case tmeBereiche: {
        TDLG_Bereiche Dlg(this);
        platform().execDialog(Dlg);
        // The page beneath may filter by an area that was renamed or deleted.
        if (FActiveFrame)
            FActiveFrame->reloadBereiche();
        break;
    }
    case tmeEinstellungen: {
        TDLG_Settings Dlg(this);
        platform().execDialog(Dlg);
        break;
    }
    case tmeDatenbank: {
        TDLG_DBInfos Dlg(this);
        platform().execDialog(Dlg);
        break;
    }
    case tmeDatenverzeichnis: {
        TDLG_DBPath Dlg(this);
        platform().execDialog(Dlg);
        // The answer is read while the dialog object still exists. endProgramAfterDialog drops a
        // running tracking and closes without a question, so the dialog may report true only once
        // the user has agreed to that.
        if (Dlg.programMustEnd())
            endProgramAfterDialog();
        break;
    }
    case tmeDatensicherung: {
        TDLG_Backup Dlg(this);
        platform().execDialog(Dlg);
        if (Dlg.programMustEnd())
            endProgramAfterDialog();
        break;
    }
    case tmeInformationen: {
        TDLG_Info Dlg(this);
        platform().execDialog(Dlg);
        break;
    }
    }
}
