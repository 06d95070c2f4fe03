/*
 * Builds the widgets of dialogs and details pages with one look, and keeps the height of a
 * splitter's upper panel between runs. Each factory makes its widget as a child of the given
 * parent, which owns it, so callers may drop the returned pointer. Dialog parts are placed at
 * fixed coordinates, while the details page parts fix a height or width and leave the rest to
 * layouts. PanelHeight reads the stored height when it is made and follows the user's dragging,
 * but writes the height back only when save is called.
 */
#include "controls/FormParts.h"

#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "controls/BRVGraphics.h"
#include "controls/HouseLook.h"
#include "controls/ProgramSymbols.h"
#include "controls/WindowPlacing.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/menus/BRVMenuDesigner.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace FormParts {

// The size is fixed before centring, because the window's position depends on it.
void setUpDialog(QDialog &dialog, const QString &caption, QSize clientSize)
{
    dialog.setWindowTitle(caption);
    dialog.setFixedSize(clientSize);
    WindowPlacing::centreOnScreen(dialog);
    HouseLook::applyWindowLook(&dialog);
}

void setUpFixedDialog(QDialog &dialog, const QString &name, const QString &caption, QSize clientSize)
{
    // setWindowFlags replaces the whole set, so there are no minimise and maximise buttons. It
    // also hides a window that is already visible, so call this before the dialog is shown.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint);
    dialog.setObjectName(name);
    setUpDialog(dialog, caption, clientSize);
}

QPixmap themePicture(const QString &iconName, int size)
{
    QIcon icon = ProgramSymbols::icon(iconName);
    if (icon.isNull())
        icon = QApplication::windowIcon();
    // QIcon scales a picture down to the size asked for but not up, so a small source can give a
    // smaller pixmap.
    return icon.pixmap(size, size);
}

QWidget *headerBand(QWidget *parent, const QString &name, int height, int pictureSize, const QString &iconName,
                    const QString &aTitle, const QString &aSubtitle)
{
    auto *band = new QWidget(parent);
    band->setObjectName(name);
    // The width is taken from the parent once, so the parent needs its final size before this
    // call; the band does not follow a later resize.
    band->setGeometry(0, 0, parent->width(), height);
    HouseLook::paintBackground(band, HouseLook::Heading, HouseLook::White);

    auto *picture = new QLabel(band);
    picture->setObjectName(name + QStringLiteral("_Image"));
    picture->setPixmap(themePicture(iconName, pictureSize));
    const int top = (height - pictureSize) / 2;
    picture->setGeometry(12, top, pictureSize, pictureSize);

    // The picture has 12 pixels on either side. With height 60, a picture of 32 and a parent 400
    // wide, the picture's top is 14, the text starts at 56 and is 400 - 56 - 12 = 332 wide.
    const int textLeft = 12 + pictureSize + 12;
    auto *title = new QLabel(aTitle, band);
    title->setObjectName(name + QStringLiteral("_Title"));
    title->setFont(HouseLook::font(19));
    // Without a subtitle the title label fills the band's height, and QLabel's default alignment
    // centres the text vertically.
    if (aSubtitle.isEmpty()) {
        title->setGeometry(textLeft, 0, band->width() - textLeft - 12, height);
        return band;
    }
    // With a subtitle both rows are fixed: the title covers y 10 to 35 and the subtitle 38 to 59,
    // so a band lower than 60 pixels cuts off the subtitle.
    title->setGeometry(textLeft, 10, band->width() - textLeft - 12, 26);
    auto *subtitle = new QLabel(aSubtitle, band);
    subtitle->setObjectName(name + QStringLiteral("_Subtitle"));
    subtitle->setFont(HouseLook::font(15));
    subtitle->setGeometry(textLeft, 38, band->width() - textLeft - 12, 22);
    return band;
}

void heading(QWidget *parent, const QString &name, const QString &text, const QRect &place)
{
    QLabel *title = label(parent, name, text, place);
    title->setFont(HouseLook::font(16));
    QPalette colours = title->palette();
    colours.setColor(QPalette::WindowText, HouseLook::color(HouseLook::Heading));
    title->setPalette(colours);

    auto *line = new QFrame(parent);
    line->setObjectName(name + QStringLiteral("_Line"));
    // QRect::bottom() is top + height - 1. A heading at y 20 with height 20 has bottom 39, so the
    // line lies at y 42 with two free rows above it.
    line->setGeometry(place.left(), place.bottom() + 3, place.width(), 1);
    HouseLook::paintBackground(line, HouseLook::Heading);
}

TVistaQuadButton *quadButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                             const QString &hint)
{
    auto *button = new TVistaQuadButton(parent);
    button->setObjectName(name);
    button->setStyle(TVistaQuadButton::sFlatBlue);
    button->setRoundEdge(false);
    button->setShowFrame(true);
    button->setFont(HouseLook::font(13));
    button->setCaption(caption);
    button->setGeometry(place);
    // A blank caption sets no accessible name; pictureButton relies on this and sets its own
    // afterwards.
    if (!caption.trimmed().isEmpty())
        button->setAccessibleName(caption.trimmed());
    if (!hint.isEmpty()) {
        button->setToolTip(hint);
        button->setAccessibleDescription(hint);
    }
    return button;
}

TVistaQuadButton *helpButton(QWidget *parent, const QRect &place)
{
    TVistaQuadButton *help
        = quadButton(parent, QStringLiteral("Button_Help"), QStringLiteral("?"), place, QStringLiteral("Hilfe"));
    // quadButton has just used "?" as the accessible name, so the readable word has to be set
    // after it.
    help->setAccessibleName(QStringLiteral("Hilfe"));
    return help;
}

TVistaQuadButton *pictureButton(QWidget *parent, const QString &name, const QString &hint, const QString &icon,
                                const QRect &place)
{
    // The empty caption leaves room for the picture; the hint becomes tooltip and description
    // here, and the name below.
    TVistaQuadButton *button = quadButton(parent, name, QString(), place, hint);
    button->setPicIdle(BRVGraphics::themeImage(icon, 16));
    button->setAccessibleName(hint);
    return button;
}

QLabel *buddyLabel(QWidget *parent, const QString &name, const QString &text, QPoint at, QWidget *field, int height)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(at);
    label->adjustSize();
    // adjustSize has already fitted the width to the text, so only the height is replaced.
    if (height > 0)
        label->resize(label->width(), height);
    if (field) {
        label->setBuddy(field);
        // A name set before this call wins. Otherwise every colon goes, not just the last: "Zeit:
        // von:" gives "Zeit von".
        if (field->accessibleName().isEmpty())
            field->setAccessibleName(QString(text).remove(QLatin1Char(':')).trimmed());
    }
    return label;
}

QLabel *label(QWidget *parent, const QString &name, const QString &aText, const QRect &place, bool wrap)
{
    auto *text = new QLabel(aText, parent);
    text->setObjectName(name);
    text->setWordWrap(wrap);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(place);
    return text;
}

QComboBox *dropDownList(QWidget *parent, const QString &name, const QRect &place, int visibleItems)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->setMaxVisibleItems(visibleItems);
    list->setGeometry(place);
    return list;
}

QDateEdit *datePicker(QWidget *parent, const QString &name, const QRect &place)
{
    auto *picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    picker->setGeometry(place);
    return picker;
}

QTimeEdit *timePicker(QWidget *parent, const QString &name, const QRect &place, const QString &accessibleName)
{
    auto *picker = new QTimeEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("HH:mm"));
    picker->setGeometry(place);
    if (!accessibleName.isEmpty())
        picker->setAccessibleName(accessibleName);
    return picker;
}

QPlainTextEdit *memo(QWidget *parent, const QString &name, const QRect &place)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setTabChangesFocus(true);
    memo->setGeometry(place);
    return memo;
}

namespace {

constexpr int SideMargin = 24;
constexpr int CalcWidth = 150;
constexpr int CalcLineHeight = 24;
const QString SplitterSection = QStringLiteral("SPLITTER");

QLabel *calcLine(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedHeight(CalcLineHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Stores the three labels in aPanel.calc as it goes. The rule stands between the second and third
// line, so the fixed rows take 24 + 24 + 2 + 24 = 74 pixels, and the stretch at the end keeps them
// at the top when the panel is higher.
QWidget *calcPanel(QWidget *parent, DataPanel &aPanel, const QString (&names)[3])
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("Panel_Calc"));
    panel->setFixedWidth(CalcWidth);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    aPanel.calc[0] = calcLine(panel, names[0]);
    aPanel.calc[1] = calcLine(panel, names[1]);
    aPanel.calc[2] = calcLine(panel, names[2]);
    auto *rule = new QFrame(panel);
    rule->setObjectName(QStringLiteral("Shape_Calc"));
    rule->setFixedHeight(2);
    HouseLook::paintBackground(rule, HouseLook::Line);
    column->addWidget(aPanel.calc[0]);
    column->addWidget(aPanel.calc[1]);
    column->addWidget(rule);
    column->addWidget(aPanel.calc[2]);
    column->addStretch(1);
    return panel;
}

} // namespace

void setTextColour(QLabel *label, const QColor &colour)
{
    // Changes one role in a copy of the palette, so a background set earlier stays.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

QLabel *titleBand(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFixedHeight(24);
    label->setFont(HouseLook::font(16));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HouseLook::paintBackground(label, HouseLook::Accent, HouseLook::White);
    return label;
}

QLabel *detailLabel(QWidget *parent, const QString &name, int height)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedHeight(height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text shows characters such as "<" as typed; QLabel's automatic format could take them
    // for markup.
    label->setTextFormat(Qt::PlainText);
    setTextColour(label, HouseLook::color(HouseLook::Text));
    return label;
}

// The returned struct holds bare pointers into the widget tree under parent and is valid only as
// long as that tree. The label column comes back empty.
DataPanel dataPanel(QWidget *parent, const QString (&calcNames)[3])
{
    DataPanel parts;
    parts.Panel = new QWidget(parent);
    parts.Panel->setObjectName(QStringLiteral("Panel_Details"));
    parts.Panel->setMinimumHeight(100);
    auto *column = new QVBoxLayout(parts.Panel);
    column->setContentsMargins(SideMargin, 0, SideMargin, 0);
    column->setSpacing(0);

    parts.Title = new QLabel(parts.Panel);
    parts.Title->setObjectName(QStringLiteral("Label_Details_Title"));
    parts.Title->setFixedHeight(50);
    parts.Title->setFont(HouseLook::font(21));
    parts.Title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    parts.Title->setTextFormat(Qt::PlainText);
    column->addWidget(parts.Title);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(parts.Panel);
    scroll->setObjectName(QStringLiteral("ScrollBoxDetails"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The inner widget follows the viewport's width, and the area scrolls once the labels need
    // more height than there is.
    scroll->setWidgetResizable(true);
    auto *labels = new QWidget(scroll);
    HouseLook::paintBackground(labels, HouseLook::WindowBack);
    parts.labelColumn = new QVBoxLayout(labels);
    parts.labelColumn->setContentsMargins(0, 0, 0, 0);
    parts.labelColumn->setSpacing(0);
    scroll->setWidget(labels);
    row->addWidget(scroll, 1);
    // The sum lines keep their fixed width, so the scroll area takes all width gained. This call
    // also fills parts.calc, which callers read from the result.
    row->addWidget(calcPanel(parts.Panel, parts, calcNames), 0);
    column->addLayout(row, 1);
    return parts;
}

void showTitle(QLabel *title, const QString &text, const std::optional<QColor> &colour)
{
    title->setText(text);
    if (colour)
        setTextColour(title, *colour);
}

TBRVToolBar *toolBar(QWidget *parent, const QString &name, int buttonWidth, const QStringList &icons)
{
    // The designer belongs to parent, not to the bar, and goes when parent is deleted.
    auto *designer = new TBRVMenuDesigner(parent);
    designer->setMenuDesign(mdMODERN);
    auto *bar = new TBRVToolBar(parent);
    bar->setObjectName(name);
    bar->setMenuDesigner(designer);
    bar->setFixedHeight(44);
    bar->setButtonWidth(buttonWidth);
    bar->setShowCaptions(true);
    bar->setFont(HouseLook::toolBarFont());
    bar->setShowBottomLine(false);
    // One image is appended for each name, in order, so a button's image index is the position of
    // its name in icons.
    QList<QImage> images;
    for (const QString &icon : icons)
        images.append(BRVGraphics::themeImage(icon, 24));
    bar->setImages(images);
    return bar;
}

// The splitter must already hold its two widgets, since the first is used at once. FKey is
// declared before FHeight and so is initialised first; the read has to use FKey, because key has
// been moved from by then.
PanelHeight::PanelHeight(QSplitter *splitter, QString key, int aDefault)
    : QObject(splitter)
    , FSplitter(splitter)
    , FKey(std::move(key))
    , FHeight(IniFile(IniFilePath).readInteger(SplitterSection, FKey, aDefault))
{
    // A stored height below the panel's minimum is raised: 60 with a minimum of 100 becomes 100.
    FHeight = qMax(FHeight, FSplitter->widget(0)->minimumHeight());
    // The data panel keeps its height when the page grows; the list takes the rest.
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    apply();
    // setSizes does not emit splitterMoved, so apply never overwrites the height; only a moved
    // handle does. An empty size list keeps the old value.
    connect(FSplitter, &QSplitter::splitterMoved, this, [this] { FHeight = FSplitter->sizes().value(0, FHeight); });
    FSplitter->installEventFilter(this);
}

void PanelHeight::save() const
{
    IniFile(IniFilePath).writeInteger(SplitterSection, FKey, FHeight);
}

// Before it is shown the splitter may not have its real height, so the sizes are set again on each
// Show. The event is passed on, not consumed.
bool PanelHeight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FSplitter && event->type() == QEvent::Show)
        apply();
    return QObject::eventFilter(watched, event);
}

void PanelHeight::apply()
{
    // The second pane gets at least 1 pixel. With height 600, a handle of 5 and FHeight 200 the
    // sizes are 200 and 395; with height 0 the total becomes 201 and the sizes 200 and 1.
    const int total = qMax(FSplitter->height() - FSplitter->handleWidth(), FHeight + 1);
    FSplitter->setSizes({FHeight, total - FHeight});
}

} // namespace FormParts
