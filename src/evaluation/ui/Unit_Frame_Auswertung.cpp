/*
 * Builds the evaluation page in code: a tool bar on top, a splitter with the project list and
 * period controls on the left and the pie chart on the right, and a status strip below. The
 * constructor creates the widgets before it connects them, then restores the last view from
 * RestoreChartView with signals held back and starts the first evaluation itself. Later
 * evaluations start from the slots and the period menu. The destructor writes the current view
 * back to RestoreChartView, which is how a page built later finds it again.
 */
#include "evaluation/ui/Unit_Frame_Auswertung.h"

#include "common/Unit_Var.h"
#include "controls/BRVGraphics.h"
#include "controls/HouseLook.h"
#include "controls/buttons/BRVLinkLabel.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/lists/BRVDsgListBox.h"
#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVPopupMenu.h"
#include "controls/panels/VistaGradPanel.h"
#include "evaluation/ui/chart/PieChartView.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int ProjektPanelWidth = 220;
// Shared by both sides of the splitter. As the children are not collapsible, neither side can be
// dragged narrower than this.
constexpr int MinColumnWidth = 200;
// The controls inside stand at fixed positions, so this height must cover them: the lower date box
// starts at 116 and is 23 high, ending at 139.
constexpr int ZeitraumPanelHeight = 158;

QLabel *titleBar(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(HouseLook::font(16));
    label->setFixedHeight(24);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HouseLook::paintBackground(label, HouseLook::Accent, HouseLook::White);
    return label;
}

// Takes its object name from the buddy, so the buddy must have its own name before this is called:
// ComboBox_Bereich gives Label_ComboBox_Bereich. The label sizes itself to its text and belongs to
// the parent.
QLabel *fieldLabel(QWidget *parent, const QString &text, QPoint at, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Label_") + buddy->objectName());
    label->move(at);
    label->adjustSize();
    label->setBuddy(buddy);
    return label;
}

// Project rows in their project's colour; the selection is drawn as the list's
// own rows are, lighter without the focus.
class ProjektRowDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints the whole row itself and does not call the base class, so anything the style would
    // add, such as an icon or a focus frame, does not appear. The background goes first because it
    // covers the full rectangle.
    void paint(QPainter *aPainter, const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const override
    {
        const bool selected = aOption.state & QStyle::State_Selected;
        // The option's widget may be null, which counts as not focused and gives the lighter
        // selection.
        const bool focused = aOption.widget && aOption.widget->hasFocus();
        QRgb back = HouseLook::White;
        if (selected)
            back = focused ? HouseLook::TileSelection : HouseLook::Divider;
        aPainter->fillRect(aOption.rect, HouseLook::color(back));
        const QVariant payload = aIndex.data(Qt::UserRole);
        QColor text = Qt::black;
        // The colour travels with the item as TProjektData under Qt::UserRole, put there by
        // LadeProjekte. A row without that payload is drawn in black.
        if (payload.canConvert<TProjektData>())
            text = payload.value<TProjektData>().Farbe;
        aPainter->setPen(text);
        aPainter->setFont(aOption.font);
        // Leaves 2 pixels free at the left, top and right, and the text is shortened to what
        // remains: a row 200 pixels wide has room for 196 pixels of text, the ellipsis included.
        const QRect room = aOption.rect.adjusted(2, 2, -2, 0);
        const QString shown
            = aOption.fontMetrics.elidedText(aIndex.data(Qt::DisplayRole).toString(), Qt::ElideRight, room.width());
        aPainter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }
    QSize sizeHint(const QStyleOptionViewItem &aOption, const QModelIndex &aIndex) const override
    {
        // The width comes from the base class, but the height is the list's own constant, so these
        // rows are as high as the list expects, whatever the font.
        return {QStyledItemDelegate::sizeHint(aOption, aIndex).width(), TBRVDsgListBox::RowHeight};
    }
};

} // namespace

TFrame_Auswertung::TFrame_Auswertung(QWidget *owner)
    : FrameBase(owner)
{
    setObjectName(QStringLiteral("Frame_Auswertung"));
    HouseLook::applyWindowLook(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Must come before buildPeriodMenu(), which hands the menu designer created here to the popup
    // menu.
    buildToolBar();
    column->addWidget(BRVToolBar_Auswertung);

    Splitter_Chart = new QSplitter(Qt::Horizontal, this);
    Splitter_Chart->setObjectName(QStringLiteral("Splitter_Chart"));
    Splitter_Chart->setHandleWidth(4);
    Splitter_Chart->setOpaqueResize(true);
    Splitter_Chart->setChildrenCollapsible(false);
    Splitter_Chart->addWidget(buildProjektPanel());
    Splitter_Chart->addWidget(buildChartPanel());
    // Only the chart side has a stretch factor, so it takes the extra width when the page grows
    // and the project list keeps its own.
    Splitter_Chart->setStretchFactor(1, 1);
    // Starting widths for a page 811 pixels wide: 220 for the list, 4 for the handle and 811 - 220
    // - 4 = 587 for the chart. The 4 must match the handle width set above.
    Splitter_Chart->setSizes({ProjektPanelWidth, 811 - ProjektPanelWidth - 4});
    column->addWidget(Splitter_Chart, 1);
    buildStatus();
    column->addWidget(VGradPanel_Auswertung_Status);
    buildPeriodMenu();

    connect(TB_Auswertung_Menu, &QToolButton::clicked, this, &TFrame_Auswertung::TB_Auswertung_MenuClick);
    connect(TB_Chart_Copy, &QToolButton::clicked, this, &TFrame_Auswertung::TB_Chart_CopyClick);
    connect(TB_Chart_Print, &QToolButton::clicked, this, &TFrame_Auswertung::TB_Chart_PrintClick);
    connect(TB_Chart_Export, &QToolButton::clicked, this, &TFrame_Auswertung::TB_Chart_ExportClick);
    // Only the user's choices count: code that fills or sets these controls blocks their signals.
    connect(ComboBox_Bereich, &QComboBox::activated, this, &TFrame_Auswertung::ComboBox_BereichClick);
    connect(ListBox_Projekte, &QListWidget::currentRowChanged, this, &TFrame_Auswertung::ListBox_ProjekteClick);
    connect(DateTimePicker_Vom, &QDateEdit::dateChanged, this, &TFrame_Auswertung::DateTimePicker_VomChange);
    // Both date boxes share one handler, which reads the two dates afresh and so need not know
    // which box changed.
    connect(DateTimePicker_Bis, &QDateEdit::dateChanged, this, &TFrame_Auswertung::DateTimePicker_VomChange);
    connect(LinkLabel_Period, &TBRVLinkLabel::OnClick, this, &TFrame_Auswertung::LinkLabel_PeriodClick);
    connect(ScrollBar_Chart, &QScrollBar::valueChanged, this, &TFrame_Auswertung::ScrollBar_ChartScroll);

    FProjektID.clear();
    ResetChart();
    SetupChart();
    restoreView();
    // restoreView() sets the row with the list's signals blocked, so nothing has been evaluated
    // yet. This call does what a click on the restored row would do.
    ListBox_ProjekteClick();
}

TFrame_Auswertung::~TFrame_Auswertung()
{
    // The view is saved before the lists are cleared; afterwards the row would be -1 and the
    // selected area gone. Both clearing methods block signals, so emptying the project list does
    // not start an evaluation while the page is being destroyed.
    RestoreChartView.ItemIndex = ListBox_Projekte->currentRow();
    RestoreChartView.BereichID = GetSelectedBereichID();
    RestoreChartView.Date_Vom = DateTimePicker_Vom->date().startOfDay();
    RestoreChartView.Date_Bis = DateTimePicker_Bis->date().startOfDay();
    RestoreChartView.PeriodMode = FPeriodMode;
    ClearBereiche();
    ClearProjekte();
}

void TFrame_Auswertung::restoreView()
{
    // While this is set, the handlers of the area box and the date boxes return at once. Restoring
    // therefore never evaluates half-restored settings.
    FChangeLocked = true;
    LadeBereiche();
    // The area has to be selected before the projects are loaded, because LadeProjekte() filters
    // by the selected area. In the other order the list would hold the projects of all areas, and
    // the saved row could point to a different one.
    SelectBereich(RestoreChartView.BereichID);
    LadeProjekte();
    {
        const QSignalBlocker blockList(ListBox_Projekte);
        const int row = RestoreChartView.ItemIndex;
        // The list may have become shorter since the row was saved. A saved row 5 in a list of 3
        // rows becomes -1, no selection, and ListBox_ProjekteClick() then asks for a project
        // instead of evaluating.
        ListBox_Projekte->setCurrentRow(row >= 0 && row < ListBox_Projekte->count() ? row : -1);
    }
    // The saved dates are used as they are and not worked out again from the period mode. A date
    // changed by hand leaves FPeriodMode as it was, so a new calculation would discard that
    // change.
    setDates(RestoreChartView.Date_Vom.date(), RestoreChartView.Date_Bis.date());
    FPeriodMode = RestoreChartView.PeriodMode;
    // fpmNone evaluates without date limits, so the date boxes are disabled in that mode.
    DateTimePicker_Vom->setEnabled(FPeriodMode != fpmNone);
    DateTimePicker_Bis->setEnabled(FPeriodMode != fpmNone);
    FChangeLocked = false;
}

void TFrame_Auswertung::buildToolBar()
{
    // One designer serves both the tool bar and the period menu, and it belongs to the page.
    BRVMenuDesigner_Auswertung = new TBRVMenuDesigner(this);
    BRVMenuDesigner_Auswertung->setMenuDesign(mdMODERN);
    BRVToolBar_Auswertung = new TBRVToolBar(this);
    BRVToolBar_Auswertung->setObjectName(QStringLiteral("BRVToolBar_Auswertung"));
    BRVToolBar_Auswertung->setMenuDesigner(BRVMenuDesigner_Auswertung);
    BRVToolBar_Auswertung->setFixedHeight(44);
    BRVToolBar_Auswertung->setShowCaptions(true);
    BRVToolBar_Auswertung->setFont(HouseLook::toolBarFont());
    BRVToolBar_Auswertung->setShowBottomLine(false);
    // The position in this list is the image index passed to AddButton below: 0 for the menu, 1
    // for copying, 2 for printing and 3 for exporting. Inserting an image in the middle shifts the
    // ones after it.
    BRVToolBar_Auswertung->setImages({BRVGraphics::themeImage(QStringLiteral("application-menu"), 24),
                                      BRVGraphics::themeImage(QStringLiteral("edit-copy"), 24),
                                      BRVGraphics::themeImage(QStringLiteral("document-print"), 24),
                                      BRVGraphics::themeImage(QStringLiteral("document-export"), 24)});
    TB_Auswertung_Menu
        = BRVToolBar_Auswertung->AddButton(QStringLiteral("  Menü  "), 0, QStringLiteral("Hauptmenü einblenden"));
    TB_Auswertung_Menu->setObjectName(QStringLiteral("TB_Auswertung_Menu"));
    BRVToolBar_Auswertung->AddSeparator();
    TB_Chart_Copy = BRVToolBar_Auswertung->AddButton(QStringLiteral(" Kopieren "), 1,
                                                     QStringLiteral("Auswertung in die Zwischenablage kopieren"));
    TB_Chart_Copy->setObjectName(QStringLiteral("TB_Chart_Copy"));
    TB_Chart_Print
        = BRVToolBar_Auswertung->AddButton(QStringLiteral(" Drucken "), 2, QStringLiteral("Auswertung drucken"));
    TB_Chart_Print->setObjectName(QStringLiteral("TB_Chart_Print"));
    TB_Chart_Export = BRVToolBar_Auswertung->AddButton(QStringLiteral(" Exportieren "), 3,
                                                       QStringLiteral("Auswertung als CSV-Datei speichern"));
    TB_Chart_Export->setObjectName(QStringLiteral("TB_Chart_Export"));
}

QWidget *TFrame_Auswertung::buildProjektPanel()
{
    Panel_Chart_Projekte = new QWidget(this);
    Panel_Chart_Projekte->setObjectName(QStringLiteral("Panel_Chart_Projekte"));
    Panel_Chart_Projekte->setMinimumWidth(MinColumnWidth);
    HouseLook::paintBackground(Panel_Chart_Projekte, HouseLook::Divider);
    auto *column = new QVBoxLayout(Panel_Chart_Projekte);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Label_Projekte_Title
        = titleBar(Panel_Chart_Projekte, QStringLiteral("Label_Projekte_Title"), QStringLiteral(" Projekte"));
    column->addWidget(Label_Projekte_Title);
    ListBox_Projekte = new TBRVDsgListBox(Panel_Chart_Projekte);
    ListBox_Projekte->setObjectName(QStringLiteral("ListBox_Projekte"));
    // The list does not take ownership of a delegate, so the delegate gets the list as its parent
    // and is destroyed with it.
    ListBox_Projekte->setItemDelegate(new ProjektRowDelegate(ListBox_Projekte));
    ListBox_Projekte->setAccessibleName(QStringLiteral("Projekte"));
    column->addWidget(ListBox_Projekte, 1);
    Panel_Chart_Zeitraum = new QWidget(Panel_Chart_Projekte);
    Panel_Chart_Zeitraum->setObjectName(QStringLiteral("Panel_Chart_Zeitraum"));
    Panel_Chart_Zeitraum->setFixedHeight(ZeitraumPanelHeight);
    HouseLook::paintBackground(Panel_Chart_Zeitraum, HouseLook::WindowBack);
    // The controls in this panel have fixed positions and no layout, so the page watches the
    // panel's resize events to adapt the width of the area box.
    Panel_Chart_Zeitraum->installEventFilter(this);
    buildZeitraumPanel(Panel_Chart_Zeitraum);
    column->addWidget(Panel_Chart_Zeitraum);
    return Panel_Chart_Projekte;
}

void TFrame_Auswertung::buildZeitraumPanel(QWidget *parent)
{
    ComboBox_Bereich = new QComboBox(parent);
    ComboBox_Bereich->setObjectName(QStringLiteral("ComboBox_Bereich"));
    ComboBox_Bereich->move(12, 26);
    // Comes after the box has been named, since the label's name is derived from it.
    fieldLabel(parent, QStringLiteral("Bereich:"), {12, 8}, ComboBox_Bereich);

    LinkLabel_Period = new TBRVLinkLabel(parent);
    LinkLabel_Period->setObjectName(QStringLiteral("LinkLabel_Period"));
    LinkLabel_Period->setText(QStringLiteral("Festen Zeitraum wählen"));
    LinkLabel_Period->setFontColor(HouseLook::color(HouseLook::Accent));
    LinkLabel_Period->move(12, 60);
    LinkLabel_Period->adjustSize();

    // Each row pairs the address of a member with the name and place of its date box, and the loop
    // stores the new box through that address. The connections in the constructor and setDates()
    // rely on both members being set here.
    const struct {
        QDateEdit **box;
        const char *name;
        const char *label;
        QPoint labelAt;
        int top;
    } dates[] = {{&DateTimePicker_Vom, "DateTimePicker_Vom", "vom", {12, 90}, 87},
                 {&DateTimePicker_Bis, "DateTimePicker_Bis", "bis", {20, 119}, 116}};
    for (const auto &date : dates) {
        auto *box = new QDateEdit(parent);
        box->setObjectName(QLatin1String(date.name));
        box->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        box->setCalendarPopup(true);
        // A date typed digit by digit is one change, taken when the typing ends.
        box->setKeyboardTracking(false);
        box->setGeometry(44, date.top, 110, 23);
        fieldLabel(parent, QLatin1String(date.label), date.labelAt, box);
        *date.box = box;
    }
}

QWidget *TFrame_Auswertung::buildChartPanel()
{
    Panel_Chart = new QWidget(this);
    Panel_Chart->setObjectName(QStringLiteral("Panel_Chart"));
    Panel_Chart->setMinimumWidth(MinColumnWidth);
    auto *column = new QVBoxLayout(Panel_Chart);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    Label_Chart_Title = titleBar(Panel_Chart, QStringLiteral("Label_Chart_Title"), QStringLiteral(" Auswertung"));
    column->addWidget(Label_Chart_Title);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    // A line one pixel wide that separates the chart from the project side.
    auto *line = new QWidget(Panel_Chart);
    line->setObjectName(QStringLiteral("Shape_Chart_Line"));
    line->setFixedWidth(1);
    HouseLook::paintBackground(line, HouseLook::Divider);
    row->addWidget(line);
    Chart1 = new PieChartView(Panel_Chart);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    row->addWidget(Chart1, 1);
    ScrollBar_Chart = new QScrollBar(Qt::Vertical, Panel_Chart);
    ScrollBar_Chart->setObjectName(QStringLiteral("ScrollBar_Chart"));
    ScrollBar_Chart->hide();
    row->addWidget(ScrollBar_Chart);
    column->addLayout(row, 1);
    return Panel_Chart;
}

void TFrame_Auswertung::buildStatus()
{
    VGradPanel_Auswertung_Status = new TVistaGradPanel(this);
    VGradPanel_Auswertung_Status->setObjectName(QStringLiteral("VGradPanel_Auswertung_Status"));
    VGradPanel_Auswertung_Status->setFixedHeight(21);
    VGradPanel_Auswertung_Status->setGradStyle(gsDEFAULT);
    VGradPanel_Auswertung_Status->StartColor = HouseLook::tcolor(HouseLook::WindowBack);
    VGradPanel_Auswertung_Status->EndColor = HouseLook::tcolor(HouseLook::WindowBack);
    VGradPanel_Auswertung_Status->LineColor = HouseLook::tcolor(HouseLook::Line);
    VGradPanel_Auswertung_Status->setFont(HouseLook::font(13), HouseLook::color(HouseLook::Text));
    // Only a starting text: LadeProjekte() replaces it through setStatus() while the constructor
    // restores the view.
    VGradPanel_Auswertung_Status->setCaption(QStringLiteral("Kein Projekt vorhanden"));
    auto *row = new QHBoxLayout(VGradPanel_Auswertung_Status);
    row->setContentsMargins(0, 0, 4, 0);
    // The stretch takes the free width and so pushes the page label to the right edge.
    row->addStretch(1);
    Label_Chart_Page = new QLabel(QStringLiteral(" Seite 1/1 "), VGradPanel_Auswertung_Status);
    Label_Chart_Page->setObjectName(QStringLiteral("Label_Chart_Page"));
    Label_Chart_Page->hide();
    row->addWidget(Label_Chart_Page);
}

void TFrame_Auswertung::buildPeriodMenu()
{
    PopupMenu_Period = new TBRVPopupMenu(this);
    PopupMenu_Period->setObjectName(QStringLiteral("PopupMenu_Period"));
    PopupMenu_Period->setMenuDesigner(BRVMenuDesigner_Auswertung);
    // One row per menu entry, in display order. The mode is what ApplyPeriodMode() receives, and
    // separatorAfter draws a line below the entry to group it with those above. The last entry
    // uses fpmNone, which lifts the date limits instead of choosing a period.
    const struct {
        const char *name;
        QString text;
        TFixedPeriodMode mode;
        bool separatorAfter;
    } entries[] = {
        {"MenuItem_Period_Today", QStringLiteral("&Heute"), fpmToday, false},
        {"MenuItem_Period_Yesterday", QStringLiteral("&Gestern"), fpmYesterday, true},
        {"MenuItem_Period_CurrentWeek", QStringLiteral("Aktuelle &Woche"), fpmCurrentWeek, false},
        {"MenuItem_Period_LastWeek", QStringLiteral("Letzte W&oche"), fpmLastWeek, true},
        {"MenuItem_Period_CurrentMonth", QStringLiteral("Aktueller &Monat"), fpmCurrentMonth, false},
        {"MenuItem_Period_LastMonth", QStringLiteral("&Letzter Monat"), fpmLastMonth, true},
        {"MenuItem_Period_CurrentQuartal", QStringLiteral("Aktuelles &Quartal"), fpmCurrentQuartal, false},
        {"MenuItem_Period_LastQuartal", QStringLiteral("L&etztes Quartal"), fpmLastQuartal, true},
        {"MenuItem_Period_CurrentYear", QStringLiteral("Aktuelles &Jahr"), fpmCurrentYear, false},
        {"MenuItem_Period_LastYear", QStringLiteral("Le&tztes Jahr"), fpmLastYear, true},
        {"MenuItem_Period_All", QStringLiteral("&Alle Erfassungen"), fpmNone, false},
    };
    for (const auto &entry : entries) {
        QAction *action = PopupMenu_Period->addAction(entry.text);
        action->setObjectName(QLatin1String(entry.name));
        // Copied so that the lambda holds its own value. The table is local and gone by the time
        // an entry is clicked, so a captured reference to the row would dangle.
        const TFixedPeriodMode mode = entry.mode;
        connect(action, &QAction::triggered, this, [this, mode] { ApplyPeriodMode(mode); });
        if (entry.separatorAfter)
            PopupMenu_Period->addSeparator();
    }
}

bool TFrame_Auswertung::eventFilter(QObject *watched, QEvent *event)
{
    // Only reacts to the resize and never swallows it: the event goes on to the base class, whose
    // answer is returned.
    if (watched == Panel_Chart_Zeitraum && event->type() == QEvent::Resize)
        Panel_Chart_ZeitraumResize();
    return FrameBase::eventFilter(watched, event);
}

void TFrame_Auswertung::Panel_Chart_ZeitraumResize()
{
    // The box starts 12 pixels from the left and keeps 12 free on the right, hence 24: a panel of
    // 220 gives a box of 196. The lower bound of 0 avoids a negative width when the panel is
    // narrower than the margins.
    ComboBox_Bereich->resize(qMax(0, Panel_Chart_Zeitraum->width() - 24), ComboBox_Bereich->sizeHint().height());
}

void TFrame_Auswertung::OnKeyClicked(TFrameKeyTyp aKeyTyp)
{
    // Keys reported to this page have no effect on it.
    Q_UNUSED(aKeyTyp)
}
