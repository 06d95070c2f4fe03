/*
 * Builds the main page at a fixed size: a header bar above a frame with tool bar, list and status
 * bar, plus a tile menu and a blend panel that stay outside the layout. The constructor sets the
 * size first and then builds the parts in turn, since the tile menu takes its height from the
 * page. The menu button shows the tile menu, whose signals then switch the header bar and the
 * blend panel. A click on the blend panel closes the menu again. The parts reach each other
 * through the member pointers, and Qt's parent-child ownership deletes them.
 */
#include "controls/gallery/GalleryMainArea.h"

#include "controls/BRVGraphics.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/lists/BRVDsgCtrls.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/panels/BRVBlendPanel.h"
#include "controls/panels/VistaGradPanel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QFont roboto(int aPoints)
{
    return QFont(QStringLiteral("Roboto"), aPoints);
}

} // namespace

GalleryMainArea::GalleryMainArea(QWidget *parent)
    : QWidget(parent)
{
    // Has to come before buildTileMenu, which reads height() once and gets the 660 set here.
    setFixedSize(680, 660);
    // Qt fills a child widget with its Window colour only when auto-fill is on; without it the
    // colour set below would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(colours);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    VGradPanel_Home = new TVistaGradPanel(this);
    VGradPanel_Home->setCaption(QStringLiteral(" Tempulin"));
    VGradPanel_Home->setFont(roboto(11), QColor(0x22, 0x22, 0x22));
    VGradPanel_Home->setGradStyle(gsDEFAULT);
    VGradPanel_Home->StartColor = 0xF0F0F0;
    VGradPanel_Home->EndColor = 0xF0F0F0;
    VGradPanel_Home->LineColor = 0xD4D4D4;
    VGradPanel_Home->ButtomLine = true;
    VGradPanel_Home->setShowDate(true);
    VGradPanel_Home->setShowTime(true);
    VGradPanel_Home->setFixedHeight(24);
    column->addWidget(VGradPanel_Home);
    // The stretch of 1 gives the frame the height the header bar leaves: 660 - 24 = 636 pixels, or
    // all 660 while the bar is hidden.
    column->addWidget(buildFrame(), 1);

    // Neither of these goes into the layout, so they can lie over the page. Qt puts a later
    // sibling on top, so the tile menu, built second, starts above the blend panel.
    buildBlendPanel();
    buildTileMenu();
}

QWidget *GalleryMainArea::buildFrame()
{
    auto *frame = new QWidget(this);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    BRVMenuDesigner1 = new TBRVMenuDesigner(frame);
    BRVMenuDesigner1->setMenuDesign(mdMODERN);
    BRVToolBar_Personen = new TBRVToolBar(frame);
    BRVToolBar_Personen->setMenuDesigner(BRVMenuDesigner1);
    BRVToolBar_Personen->setFont(roboto(10));
    BRVToolBar_Personen->setShowBottomLine(false);
    // The second argument of AddButton is the place of the button's picture in this list: 0 menu,
    // 1 new, 2 edit, 3 delete. Inserting a picture in the middle shifts the numbers after it.
    BRVToolBar_Personen->setImages({BRVGraphics::themeImage(QStringLiteral("application-menu"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("document-new"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("document-edit"), 24),
                                    BRVGraphics::themeImage(QStringLiteral("edit-delete"), 24)});
    BRVToolBar_Personen->AddButton(QStringLiteral("  Menü  "), 0, QStringLiteral("Menü anzeigen"));
    BRVToolBar_Personen->AddSeparator();
    BRVToolBar_Personen->AddButton(QStringLiteral("  Neu  "), 1, QStringLiteral("Neue Person"));
    BRVToolBar_Personen->AddButton(QStringLiteral(" Bearbeiten "), 2);
    BRVToolBar_Personen->AddButton(QStringLiteral(" Löschen "), 3)->setEnabled(false);
    layout->addWidget(BRVToolBar_Personen);

    // Sets ListView_Personen, so it has to run before the pointer is used below. The list starts
    // as a child of the page and moves into listPlace when the layout takes it in.
    buildList();
    // This extra widget gives the list its 8-pixel margin while the tool bar and status bar still
    // reach the edges of the frame.
    auto *listPlace = new QWidget(frame);
    auto *listLayout = new QVBoxLayout(listPlace);
    listLayout->setContentsMargins(8, 8, 8, 8);
    listLayout->addWidget(ListView_Personen);
    layout->addWidget(listPlace, 1);

    VGradPanel_Personen_Status = new TVistaGradPanel(frame);
    // Fixed text, not counted from the list; it has to change together with the rows in buildList.
    VGradPanel_Personen_Status->setCaption(QStringLiteral("4 Personen vorhanden"));
    VGradPanel_Personen_Status->setFont(roboto(10), Qt::black);
    VGradPanel_Personen_Status->setGradStyle(gsDEFAULT);
    VGradPanel_Personen_Status->StartColor = 0xF0F0F0;
    VGradPanel_Personen_Status->EndColor = 0xF0F0F0;
    VGradPanel_Personen_Status->setFixedHeight(21);
    layout->addWidget(VGradPanel_Personen_Status);

    // MainTileMenu is still null at this point, because buildTileMenu runs after buildFrame. The
    // lambda reads the member at the click and so finds the finished menu. first() relies on the
    // menu button being added before the others.
    connect(BRVToolBar_Personen->Buttons().first(), &QToolButton::clicked, this, [this] { MainTileMenu->ShowMenu(); });
    return frame;
}

void GalleryMainArea::buildList()
{
    ListView_Personen = new TBRVDsgListView(this);
    ListView_Personen->setObjectName(QStringLiteral("ListView_Personen"));
    ListView_Personen->setFont(roboto(10));
    ListView_Personen->SelBold = false;
    ListView_Personen->setIndexDraw(true);
    ListView_Personen->setGridLines(true);
    ListView_Personen->setBorderColor(0xDADADA);
    ListView_Personen->setListViewStyle(dsWindows10);
    ListView_Personen->AddColumn(QStringLiteral("Nr."), 40, Qt::AlignRight);
    ListView_Personen->AddColumn(QStringLiteral("Name"), 180);
    ListView_Personen->AddColumn(QStringLiteral("Ort"), 140);
    ListView_Personen->AddColumn(QString(), 120);
    // Each row holds one string per column, in the order of the AddColumn calls; the cell under
    // "Nr." is left empty.
    const QStringList rows[] = {
        {QString(), QStringLiteral("Berger, Anna"), QStringLiteral("Bremen"), QStringLiteral("0421 55 12 00")},
        {QString(), QStringLiteral("Kramer & Söhne GmbH"), QStringLiteral("Hamburg"), QStringLiteral("040 22 41 9")},
        {QString(), QStringLiteral("Lindqvist, Jonas"), QStringLiteral("Kiel"), QStringLiteral("0431 7 80 60")},
        {QString(), QStringLiteral("Ostermann, Paula"), QStringLiteral("Lübeck"), QStringLiteral("0451 30 30 1")},
    };
    // The list takes ownership of the items, so nothing is deleted here.
    for (const QStringList &row : rows)
        ListView_Personen->addTopLevelItem(new QTreeWidgetItem(row));
}

void GalleryMainArea::buildTileMenu()
{
    MainTileMenu = new TBRVTileMenu(this);
    MainTileMenu->setGeometry(0, 0, 300, height());
    MainTileMenu->setCaption(QStringLiteral("Tempulin"));
    MainTileMenu->setFont(roboto(11));
    MainTileMenu->setPushTime(100);
    MainTileMenu->setShowMenuLine(false);
    MainTileMenu->setMenuStyle(tmsLight);
    // These follow the order of the captions below with the "-" entries left out: 16 strings less
    // 3 dashes make 13 icons. A new caption needs its icon at the matching place.
    const char *icons[] = {"chronometer", "system-users",    "folder",          "view-list-details", "office-chart-pie",
                           "configure",   "server-database", "folder-open",     "document-save",     "help-contents",
                           "help-about",  "security-high",   "application-exit"};
    QList<QImage> images;
    for (const char *name : icons)
        images.append(BRVGraphics::themeImage(QString::fromLatin1(name), 24));
    MainTileMenu->setImages(images);
    MainTileMenu->setMenuItems({QStringLiteral("Tempulin"), QStringLiteral("Beteiligte Personen"),
                                QStringLiteral("Bereiche festlegen"), QStringLiteral("Projekte und Aufgaben"),
                                QStringLiteral("Auswertungen"), QStringLiteral("-"), QStringLiteral("Einstellungen"),
                                QStringLiteral("Datenbank"), QStringLiteral("Datenverzeichnis"),
                                QStringLiteral("Datensicherung"), QStringLiteral("-"), QStringLiteral("Anleitung"),
                                QStringLiteral("Informationen"), QStringLiteral("Datenschutz"), QStringLiteral("-"),
                                QStringLiteral("Beenden")});
    // Hidden before the signals are connected, so this call cannot reach the handlers below.
    MainTileMenu->hide();
    // A hidden widget takes no room in a Qt layout, so the frame moves up by 24 pixels while the
    // menu is open. The second handler undoes both steps in reverse order.
    connect(MainTileMenu, &TBRVTileMenu::OnShowMenu, this, [this] {
        VGradPanel_Home->hide();
        BlendPanel_Menu->BlendIn();
    });
    connect(MainTileMenu, &TBRVTileMenu::OnHideMenu, this, [this] {
        BlendPanel_Menu->BlendOut();
        VGradPanel_Home->show();
    });
}

void GalleryMainArea::buildBlendPanel()
{
    BlendPanel_Menu = new TBRVBlendPanel(this);
    BlendPanel_Menu->setColor(QColor(0xF0, 0xF0, 0xF0));
    BlendPanel_Menu->setBlendTime(100);
    auto *line = new QWidget(BlendPanel_Menu);
    line->setAutoFillBackground(true);
    QPalette lineColour = line->palette();
    lineColour.setColor(QPalette::Window, QColor(0xD4, 0xD4, 0xD4));
    line->setPalette(lineColour);
    auto *home = new QLabel(QStringLiteral("Startseite"), BlendPanel_Menu);
    home->setFont(roboto(16));
    home->setAlignment(Qt::AlignCenter);
    // The 300 is the tile menu's width from buildTileMenu and has to change with it. The line
    // covers x 300 and 301 and the label gets the rest: a panel 680 wide leaves it 378. The
    // pointers are captured by value because the lambda outlives this method.
    const auto arrange = [this, line, home] {
        line->setGeometry(300, 0, 2, BlendPanel_Menu->height());
        home->setGeometry(302, 0, BlendPanel_Menu->width() - 302, BlendPanel_Menu->height());
    };
    connect(BlendPanel_Menu, &TBRVBlendPanel::onResize, this, arrange);
    connect(BlendPanel_Menu, &TBRVBlendPanel::OnClick, this, [this] { MainTileMenu->HideMenu(); });
    // Run once by hand, so that line and label have a geometry before the first resize signal
    // arrives.
    arrange();
    BlendPanel_Menu->hide();
}
