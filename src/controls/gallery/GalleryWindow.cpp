/*
 * Lays out a showcase window with the main page at the left, a thin divider, and a 420-pixel
 * column of sample controls at the right. Each block of the column comes from its own builder,
 * which returns a finished widget for the column's layout to place. The period link and its popup
 * menu are kept as members because they are built in different steps and joined at the end. The
 * popup menu borrows the menu designer of the main page, so the page and the link must both exist
 * before it is built. showStates can then put chosen controls into hovered or selected states
 * without a mouse.
 */
#include "controls/gallery/GalleryWindow.h"

#include "controls/gallery/GalleryMainArea.h"

#include "controls/BRVGraphics.h"
#include "controls/buttons/BRVLinkLabel.h"
#include "controls/buttons/BRVMailLabel.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/buttons/BRVUrlLabel.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"
#include "controls/lists/BRVDsgCtrls.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVPopupMenu.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/menus/BRVTileMenuItem.h"
#include "controls/panels/BRVSnapLine.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QFont roboto(int aPoints, bool aBold = false)
{
    QFont font(QStringLiteral("Roboto"), aPoints);
    font.setBold(aBold);
    return font;
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(roboto(9, true));
    label->setStyleSheet(QStringLiteral("color: #666666"));
    return label;
}

// Imitates the mouse entering the widget. sendEvent delivers the event before it returns, so an
// event on the stack is enough. The real pointer does not move and no leave event is sent here, so
// the widget can keep its hot look for a picture.
void hover(QWidget *widget)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(widget, &enter);
}

} // namespace

GalleryWindow::GalleryWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Tempulin – Steuerelemente"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(colours);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    mainArea = new GalleryMainArea(this);
    // With an alignment the page stays at the top at its own height of 660 when the side column
    // makes the window taller.
    row->addWidget(mainArea, 0, Qt::AlignTop);
    auto *divider = new QWidget(this);
    // The page, this line and the side column together need 680 + 1 + 420 = 1101 pixels of width.
    divider->setFixedWidth(1);
    divider->setStyleSheet(QStringLiteral("background: #D4D4D4"));
    row->addWidget(divider);
    row->addWidget(buildSideColumn(), 1);
    // Must come last: it reads BRVMenuDesigner1 from mainArea and connects to LinkLabel_Period,
    // which buildLabels sets while the side column is built.
    buildPopupMenu();
}

// The builders create their widgets as children of the window; adding them to this column moves
// them under side, which then owns them.
QWidget *GalleryWindow::buildSideColumn()
{
    auto *side = new QWidget(this);
    side->setFixedWidth(420);
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(6);
    column->addWidget(heading(QStringLiteral("Liste (ListBox_Projekte) und Eingabefeld"), side));
    column->addWidget(buildListBox());
    column->addWidget(heading(QStringLiteral("Einklappleiste (SnapLine_Themen)"), side));
    column->addWidget(buildSnapLine());
    column->addWidget(heading(QStringLiteral("Schaltflächen"), side));
    column->addWidget(buildButtons());
    column->addWidget(heading(QStringLiteral("Auswahlfelder"), side));
    column->addWidget(buildCheckBoxes());
    column->addWidget(heading(QStringLiteral("Verweise"), side));
    column->addWidget(buildLabels());
    // Takes up the spare height, so the blocks stay together at the top instead of spreading out.
    column->addStretch(1);
    return side;
}

QWidget *GalleryWindow::buildListBox()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new TBRVDsgListBox(box);
    list->setObjectName(QStringLiteral("ListBox_Projekte"));
    list->setBorderColor(0xDADADA);
    list->SelBold = false;
    list->DrawMods = false;
    list->setListStyle(dsWindows10);
    list->setFont(roboto(10));
    list->setFontColor(QColor(0x22, 0x22, 0x22));
    list->addItems({QStringLiteral("Webauftritt Bäckerei Kramer"), QStringLiteral("Jahresabschluss 2025"),
                    QStringLiteral("Umzug Serverraum"), QStringLiteral("Schulung Buchhaltung")});
    // Rows count from 0, so this selects the second entry, "Jahresabschluss 2025", and the list
    // shows a selected row from the start.
    list->setCurrentRow(1);
    // Room for exactly the four entries added above plus 2 pixels; the 4 has to follow the number
    // of entries.
    list->setFixedHeight(4 * TBRVDsgListBox::RowHeight + 2);
    layout->addWidget(list);
    auto *edit = new TBRVDsgEdit(box);
    edit->setObjectName(QStringLiteral("Edit_DBPath"));
    edit->setText(QStringLiteral("/home/anna/Dokumente/Tempulin/Tempulin.db"));
    edit->setBackgroundColor(QColor(0xF7, 0xF7, 0xF7));
    edit->ShowFocusColor = false;
    // The field takes the focus by a click but is passed over by the Tab key.
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setFont(roboto(10));
    edit->setFixedHeight(22);
    layout->addWidget(edit);
    return box;
}

QWidget *GalleryWindow::buildSnapLine()
{
    auto *dialog = new QWidget(this);
    dialog->setFixedHeight(110);
    auto *layout = new QHBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *thumbnails = new QLabel(QStringLiteral("Seiten"), dialog);
    thumbnails->setAlignment(Qt::AlignCenter);
    thumbnails->setAutoFillBackground(true);
    thumbnails->setStyleSheet(QStringLiteral("background: #E6E6E6; color: #222222"));
    // The side column is 420 wide with margins of 12, which leaves 396; after these 150 the page
    // label gets 246.
    thumbnails->setFixedWidth(150);
    // The snap line is a child of the panel it belongs to, not an entry of the layout, so it takes
    // no width of its own between panel and page.
    auto *snap = new TBRVSnapLine(thumbnails);
    snap->setObjectName(QStringLiteral("SnapLine_Themen"));
    snap->setAlignSnap(TBRVSnapLine::alRight);
    snap->setSnapSize(8);
    snap->setCaption(QStringLiteral("Seiten"));
    snap->setShowBottomLine(true);
    snap->setSnapStyle(slModern);
    snap->setFont(roboto(10));
    snap->SnappedHint = QStringLiteral("Thumbnails einblenden");
    snap->UnSnappedHint = QStringLiteral("Thumbnails ausblenden");
    layout->addWidget(thumbnails);
    auto *page = new QLabel(QStringLiteral("Seitenansicht"), dialog);
    page->setAlignment(Qt::AlignCenter);
    page->setStyleSheet(QStringLiteral("background: white; border: 1px solid #D4D4D4"));
    // The only stretch in the row, so any width the panel gives up goes to the page label.
    layout->addWidget(page, 1);
    return dialog;
}

QWidget *GalleryWindow::buildButtons()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Creates a button with the shared look, adds it to the row and returns it, so that a caller
    // can change single settings afterwards. The order of the calls is the order on screen.
    const auto make = [row, layout](const QString &caption, int width) {
        auto *button = new TVistaQuadButton(row);
        button->setStyle(TVistaQuadButton::sFlatBlue);
        button->setRoundEdge(false);
        button->setFont(roboto(10));
        button->setCaption(caption);
        button->setFixedSize(width, 24);
        layout->addWidget(button);
        return button;
    };
    make(QStringLiteral("Speichern"), 100)->setDefault(true);
    make(QStringLiteral("Abbrechen"), 100)->setCancel(true);
    auto *help = make(QStringLiteral("?"), 28);
    // Replaces the 10-point font that make has just set, so it has to follow that call.
    help->setFont(roboto(12, true));
    // Without a caption the button shows its picture alone; the 16-pixel icon leaves 8 pixels in a
    // 24-pixel square.
    auto *folder = make(QString(), 24);
    folder->setPicIdle(BRVGraphics::themeImage(QStringLiteral("folder-open"), 16));
    make(QStringLiteral("Löschen"), 100)->setEnabled(false);
    layout->addStretch(1);
    return row;
}

QWidget *GalleryWindow::buildCheckBoxes()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // Has no parent yet; addLayout below hands it to the outer layout, which then owns it. The
    // boxes inside already have box as their parent.
    auto *radios = new QHBoxLayout;
    radios->setSpacing(16);
    // Unlike the helper in buildButtons this one leaves the placing to the caller, because the
    // radio boxes share a row while the plain box stands below them.
    const auto make = [box](const QString &caption, bool radio) {
        auto *check = new TVistaQuadCheckBox(box);
        check->setStyle(TVistaQuadCheckBox::sFLATBLUE);
        check->setColor(QColor(0xF0, 0xF0, 0xF0));
        check->setFont(roboto(10));
        check->setCaption(caption);
        check->RadioCheck = radio;
        return check;
    };
    radios->addWidget(make(QStringLiteral("Projekt"), true));
    auto *task = make(QStringLiteral("Aufgabe"), true);
    // setChecked fires no event and is not the radio path of SetRadioChecked. That is enough here,
    // since a new box starts unchecked and so just this one of the three is set.
    task->setChecked(true);
    radios->addWidget(task);
    radios->addWidget(make(QStringLiteral("Alles"), true));
    radios->addStretch(1);
    layout->addLayout(radios);
    auto *exact = make(QStringLiteral("Genaue Übereinstimmung"), false);
    layout->addWidget(exact);
    return box;
}

QWidget *GalleryWindow::buildLabels()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *help = new TBRVLinkLabel(box);
    help->setObjectName(QStringLiteral("LinkLabel_Hilfe"));
    help->setText(QStringLiteral("Hilfe aufrufen"));
    help->setFont(roboto(12));
    // Link colours are written as ColorValue numbers and turned into QColor by toQColor, the
    // conversion the list rows use as well.
    help->setFontColor(BRVGraphics::toQColor(0xA76316));
    layout->addWidget(help);
    // Kept in a member because buildPopupMenu connects to this link and later needs its position
    // on the screen.
    LinkLabel_Period = new TBRVLinkLabel(box);
    LinkLabel_Period->setObjectName(QStringLiteral("LinkLabel_Period"));
    LinkLabel_Period->setText(QStringLiteral("Festen Zeitraum wählen"));
    LinkLabel_Period->setFont(roboto(10));
    LinkLabel_Period->setFontColor(BRVGraphics::toQColor(0xBE6E10));
    layout->addWidget(LinkLabel_Period);
    auto *web = new TBRVUrlLabel(box);
    web->setFont(roboto(10));
    web->setFontColor(BRVGraphics::toQColor(0xA76316));
    layout->addWidget(web);
    auto *mail = new TBRVMailLabel(box);
    mail->setFont(roboto(10));
    mail->setFontColor(BRVGraphics::toQColor(0xA76316));
    layout->addWidget(mail);
    return box;
}

void GalleryWindow::buildPopupMenu()
{
    PopupMenu_Period = new TBRVPopupMenu(this);
    PopupMenu_Period->setMenuDesigner(mainArea->BRVMenuDesigner1);
    PopupMenu_Period->setSystemFont(false);
    PopupMenu_Period->setFont(QFont(QStringLiteral("Segoe UI"), 10));
    // The order matters beyond the display: the picture run in main.cpp highlights the action at
    // index 2, "Aktuelle Woche".
    const QStringList periods = {QStringLiteral("Heute"),
                                 QStringLiteral("Gestern"),
                                 QStringLiteral("Aktuelle Woche"),
                                 QStringLiteral("Letzte Woche"),
                                 QStringLiteral("Aktueller Monat"),
                                 QStringLiteral("Letzter Monat"),
                                 QStringLiteral("Aktuelles Quartal"),
                                 QStringLiteral("Letztes Quartal"),
                                 QStringLiteral("Aktuelles Jahr"),
                                 QStringLiteral("Letztes Jahr")};
    for (const QString &period : periods)
        PopupMenu_Period->addAction(period);
    // The point (0, height) is the link's lower left corner, so the menu opens right below it. For
    // a link 20 high at screen position (900, 300) that is (900, 320). It is worked out at each
    // click, so it stays right after the window has moved.
    connect(LinkLabel_Period, &TBRVLinkLabel::OnClick, this,
            [this] { PopupMenu_Period->popup(LinkLabel_Period->mapToGlobal(QPoint(0, LinkLabel_Period->height()))); });
}

// Works on a hidden tile menu too, since sendEvent does not need a visible widget; the picture run
// calls this before it opens the menu.
void GalleryWindow::showStates()
{
    hover(mainArea->BRVToolBar_Personen->Buttons().at(2));
    if (mainArea->ListView_Personen->topLevelItemCount() > 1)
        mainArea->ListView_Personen->setCurrentItem(mainArea->ListView_Personen->topLevelItem(2));
    // Item(1) is the second entry, so there have to be at least two.
    if (mainArea->MainTileMenu->itemCount() > 1)
        hover(mainArea->MainTileMenu->Item(1));
}
