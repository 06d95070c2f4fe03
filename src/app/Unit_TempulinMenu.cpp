// The main window's top bar, tile menu and the blend panel beside the menu.
#include "app/Unit_Tempulin.h"

#include "app/Unit_Var.h"
#include "controls/BRVBlendPanel.h"
#include "controls/BRVTileMenu.h"
#include "controls/BRVTileMenuColors.h"
#include "controls/VistaGradPanel.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr TColor clLightGray = 0xF0F0F0; // #F0F0F0
constexpr TColor clLine = 0xD4D4D4;      // #D4D4D4
constexpr TColor clText = 0x222222;      // #222222

QFont RobotoPixels(int aPixels)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(aPixels);
    return font;
}

// One symbol per button entry, from the icon theme; an empty image where the
// theme has none keeps the entries' text aligned.
QList<QImage> TileMenuImages()
{
    const QStringList names = {
        QStringLiteral("chronometer"), QStringLiteral("system-users"), QStringLiteral("tag"),
        QStringLiteral("view-list-tree"), QStringLiteral("office-chart-pie"), QStringLiteral("configure"),
        QStringLiteral("server-database"), QStringLiteral("folder"), QStringLiteral("document-save"),
        QStringLiteral("help-contents"), QStringLiteral("help-about"), QStringLiteral("security-high"),
        QStringLiteral("application-exit")};
    QList<QImage> images;
    for (const QString &name : names) {
        const QIcon icon = QIcon::fromTheme(name);
        images.append(icon.isNull() ? QImage() : icon.pixmap(24, 24).toImage());
    }
    return images;
}

} // namespace

QStringList TForm_Tempulin::TileMenuLines()
{
    return {QStringLiteral("Tempulin"), QStringLiteral("Beteiligte Personen"), QStringLiteral("Bereiche festlegen"),
            QStringLiteral("Projekte und Aufgaben"), QStringLiteral("Auswertungen"), QStringLiteral("-"),
            QStringLiteral("Einstellungen"), QStringLiteral("Datenbank"), QStringLiteral("Datenverzeichnis"),
            QStringLiteral("Datensicherung"), QStringLiteral("-"), QStringLiteral("Anleitung"),
            QStringLiteral("Informationen"), QStringLiteral("Datenschutz"), QStringLiteral("-"),
            QStringLiteral("Beenden")};
}

void TForm_Tempulin::BuildTopBar(QWidget *aClient)
{
    VGradPanel_Home = new TVistaGradPanel(aClient);
    VGradPanel_Home->setObjectName(QStringLiteral("VGradPanel_Home"));
    VGradPanel_Home->setFixedHeight(24);
    VGradPanel_Home->setGradStyle(gsDEFAULT);
    VGradPanel_Home->StartColor = clLightGray;
    VGradPanel_Home->EndColor = clLightGray;
    VGradPanel_Home->LineColor = clLine;
    VGradPanel_Home->ButtomLine = true;
    VGradPanel_Home->setFont(RobotoPixels(15), QColor(0x22, 0x22, 0x22));
    VGradPanel_Home->setCaption(QStringLiteral(" Tempulin"));
    VGradPanel_Home->setShowDate(true);
    VGradPanel_Home->setShowTime(true);
    VGradPanel_Home->setShowKW(false);
    // The pages open the menu from their toolbars; the bar opens it as well.
    connect(VGradPanel_Home, &TVistaGradPanel::OnClick, this, [this] { BRVTileMenu1->ShowMenu(); });
}

void TForm_Tempulin::BuildMenu(QWidget *aClient)
{
    BlendPanel_Menu = new TBRVBlendPanel(aClient);
    BlendPanel_Menu->setObjectName(QStringLiteral("BlendPanel_Menu"));
    BlendPanel_Menu->setBlendTime(100);
    BlendPanel_Menu->setColor(QColor(0xF0, 0xF0, 0xF0));

    Shape_BlendLine = new QFrame(BlendPanel_Menu);
    Shape_BlendLine->setObjectName(QStringLiteral("Shape_BlendLine"));
    Shape_BlendLine->setAutoFillBackground(true);
    QPalette linePalette = Shape_BlendLine->palette();
    linePalette.setColor(QPalette::Window, QColor(0xD4, 0xD4, 0xD4));
    Shape_BlendLine->setPalette(linePalette);

    ScrollBox_BlendInfo = new QScrollArea(BlendPanel_Menu);
    ScrollBox_BlendInfo->setObjectName(QStringLiteral("ScrollBox_BlendInfo"));
    ScrollBox_BlendInfo->setFrameShape(QFrame::NoFrame);
    ScrollBox_BlendInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox_BlendInfo->setWidgetResizable(false);
    ScrollBox_BlendInfo->viewport()->setAutoFillBackground(false);
    ScrollBox_BlendInfo->viewport()->installEventFilter(this);

    Image_BlendInfo = new QLabel;
    Image_BlendInfo->setObjectName(QStringLiteral("Image_BlendInfo"));
    Image_BlendInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox_BlendInfo->setWidget(Image_BlendInfo);

    BRVTileMenu1 = new TBRVTileMenu(aClient);
    BRVTileMenu1->setObjectName(QStringLiteral("BRVTileMenu1"));
    BRVTileMenu1->setGeometry(0, 0, 300, 659);
    BRVTileMenu1->setFont(RobotoPixels(15));
    BRVTileMenu1->setCaption(QStringLiteral("Tempulin"));
    BRVTileMenu1->setMenuItems(TileMenuLines());
    BRVTileMenu1->setImages(TileMenuImages());
    BRVTileMenu1->setPushTime(100);
    BRVTileMenu1->setShowCloseButton(true);
    BRVTileMenu1->setShowMenuLine(false);
    BRVTileMenu1->setMenuStyle(tmsLight);
    TTileMenuColors *colors = BRVTileMenu1->MenuColors();
    colors->setBackColor(clLightGray);
    colors->setFontColor(clText);
    colors->setMenuColor(clLightGray);
    colors->setMenuLineColor(clLine);
    colors->setMenuFontColor(clText);
    colors->setMenuSelectColor(0xDADADA);
    colors->setTileBackColor(clLine);
    colors->setTileFontColor(0x000000);
    colors->setTileSelectColor(0xF7E6CD); // #CDE6F7
    BRVTileMenu1->raise();
    MainTileMenu = BRVTileMenu1;

    connect(BRVTileMenu1, &TBRVTileMenu::OnItemClick, this, &TForm_Tempulin::BRVTileMenu1ItemClick);
    connect(BRVTileMenu1, &TBRVTileMenu::OnShowMenu, this, &TForm_Tempulin::BRVTileMenu1ShowMenu);
    connect(BRVTileMenu1, &TBRVTileMenu::OnHideMenu, this, &TForm_Tempulin::BRVTileMenu1HideMenu);
    connect(BlendPanel_Menu, &TBRVBlendPanel::OnBlendIn, this, &TForm_Tempulin::BlendPanel_MenuBlendIn);
    connect(BlendPanel_Menu, &TBRVBlendPanel::OnClick, this, &TForm_Tempulin::BlendPanel_MenuClick);
    connect(BlendPanel_Menu, &TBRVBlendPanel::OnResize, this, &TForm_Tempulin::BlendPanel_MenuResize);
    BlendPanel_MenuResize();
}

void TForm_Tempulin::BRVTileMenu1ShowMenu()
{
    VGradPanel_Home->hide();
    BlendPanel_Menu->raise();
    BRVTileMenu1->raise();
    BlendPanel_Menu->BlendIn();
}

void TForm_Tempulin::BRVTileMenu1HideMenu()
{
    BlendPanel_Menu->BlendOut();
    VGradPanel_Home->show();
}

void TForm_Tempulin::BlendPanel_MenuBlendIn()
{
    // The home page is drawn into Image_BlendInfo here once it exists.
}

void TForm_Tempulin::BlendPanel_MenuClick()
{
    BRVTileMenu1->HideMenu();
}

void TForm_Tempulin::BlendPanel_MenuResize()
{
    const int lineLeft = BRVTileMenu1->width() + 1;
    const int panelWidth = BlendPanel_Menu->width();
    const int panelHeight = BlendPanel_Menu->height();
    Shape_BlendLine->setGeometry(lineLeft, 8, 2, std::max(0, panelHeight - 16));
    // Right-aligned with margins of 8 pixels.
    const int boxWidth = std::max(0, panelWidth - lineLeft - 16);
    ScrollBox_BlendInfo->setGeometry(panelWidth - 8 - boxWidth, 8, boxWidth, std::max(0, panelHeight - 16));
    ScrollBox_BlendInfo->verticalScrollBar()->setValue(0);
    Image_BlendInfo->move(0, 0);
    Image_BlendInfo->resize(std::max(0, panelWidth - lineLeft - 40), Image_BlendInfo->height());
}

void TForm_Tempulin::BRVTileMenu1ItemClick(int Index)
{
    switch (Index) {
    case 0:
        ShowFrame(fcTracking);
        break;
    case 1:
        ShowFrame(fcPersonen);
        break;
    case 3:
        ShowFrame(fcProjekte);
        break;
    case 4:
        ShowFrame(fcAuswertung);
        break;
    case 9:
        ShowHelpContext(1000);
        break;
    case 11:
        ShowHelpContext(1015);
        break;
    case 12:
        close();
        break;
    default:
        // 2, 5-8 and 10 open the areas, settings, database, data folder, backup
        // and information dialogs, which join here as they are built.
        break;
    }
}
