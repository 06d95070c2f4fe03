#include "controls/FormParts.h"

#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "controls/BRVGraphics.h"
#include "controls/BRVMenuDesigner.h"
#include "controls/BRVToolBar.h"
#include "controls/HouseLook.h"
#include "controls/ProgramSymbols.h"
#include "controls/VistaQuadButton.h"
#include "controls/WindowPlacing.h"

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

void setUpDialog(QDialog &aDialog, const QString &aCaption, QSize aClientSize)
{
    aDialog.setWindowTitle(aCaption);
    aDialog.setFixedSize(aClientSize);
    WindowPlacing::centreOnScreen(aDialog);
    HouseLook::applyWindowLook(&aDialog);
}

void setUpFixedDialog(QDialog &aDialog, const QString &aName, const QString &aCaption, QSize aClientSize)
{
    aDialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    aDialog.setObjectName(aName);
    setUpDialog(aDialog, aCaption, aClientSize);
}

QPixmap themePicture(const QString &aIconName, int aSize)
{
    QIcon icon = ProgramSymbols::icon(aIconName);
    if (icon.isNull())
        icon = QApplication::windowIcon();
    return icon.pixmap(aSize, aSize);
}

QWidget *headerBand(QWidget *aParent, const QString &aName, int aHeight, int aPictureSize, const QString &aIconName,
                    const QString &aTitle, const QString &aSubtitle)
{
    auto *band = new QWidget(aParent);
    band->setObjectName(aName);
    band->setGeometry(0, 0, aParent->width(), aHeight);
    HouseLook::paintBackground(band, HouseLook::Heading, HouseLook::White);

    auto *picture = new QLabel(band);
    picture->setObjectName(aName + QStringLiteral("_Image"));
    picture->setPixmap(themePicture(aIconName, aPictureSize));
    const int top = (aHeight - aPictureSize) / 2;
    picture->setGeometry(12, top, aPictureSize, aPictureSize);

    const int textLeft = 12 + aPictureSize + 12;
    auto *title = new QLabel(aTitle, band);
    title->setObjectName(aName + QStringLiteral("_Title"));
    title->setFont(HouseLook::font(19));
    if (aSubtitle.isEmpty()) {
        title->setGeometry(textLeft, 0, band->width() - textLeft - 12, aHeight);
        return band;
    }
    title->setGeometry(textLeft, 10, band->width() - textLeft - 12, 26);
    auto *subtitle = new QLabel(aSubtitle, band);
    subtitle->setObjectName(aName + QStringLiteral("_Subtitle"));
    subtitle->setFont(HouseLook::font(15));
    subtitle->setGeometry(textLeft, 38, band->width() - textLeft - 12, 22);
    return band;
}

void heading(QWidget *aParent, const QString &aName, const QString &aText, const QRect &aPlace)
{
    QLabel *title = label(aParent, aName, aText, aPlace);
    title->setFont(HouseLook::font(16));
    QPalette colours = title->palette();
    colours.setColor(QPalette::WindowText, HouseLook::color(HouseLook::Heading));
    title->setPalette(colours);

    auto *line = new QFrame(aParent);
    line->setObjectName(aName + QStringLiteral("_Line"));
    line->setGeometry(aPlace.left(), aPlace.bottom() + 3, aPlace.width(), 1);
    HouseLook::paintBackground(line, HouseLook::Heading);
}

TVistaQuadButton *quadButton(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace,
                             const QString &aHint)
{
    auto *button = new TVistaQuadButton(aParent);
    button->setObjectName(aName);
    button->setStyle(TVistaQuadButton::sFlatBlue);
    button->setRoundEdge(false);
    button->setShowFrame(true);
    button->setFont(HouseLook::font(13));
    button->setCaption(aCaption);
    button->setGeometry(aPlace);
    if (!aCaption.trimmed().isEmpty())
        button->setAccessibleName(aCaption.trimmed());
    if (!aHint.isEmpty()) {
        button->setToolTip(aHint);
        button->setAccessibleDescription(aHint);
    }
    return button;
}

TVistaQuadButton *helpButton(QWidget *aParent, const QRect &aPlace)
{
    TVistaQuadButton *help
        = quadButton(aParent, QStringLiteral("Button_Help"), QStringLiteral("?"), aPlace, QStringLiteral("Hilfe"));
    help->setAccessibleName(QStringLiteral("Hilfe"));
    return help;
}

TVistaQuadButton *pictureButton(QWidget *aParent, const QString &aName, const QString &aHint, const QString &aIcon,
                                const QRect &aPlace)
{
    TVistaQuadButton *button = quadButton(aParent, aName, QString(), aPlace, aHint);
    button->setPicIdle(BRVGraphics::themeImage(aIcon, 16));
    button->setAccessibleName(aHint);
    return button;
}

QLabel *buddyLabel(QWidget *aParent, const QString &aName, const QString &aText, QPoint aAt, QWidget *aField,
                   int aHeight)
{
    auto *label = new QLabel(aText, aParent);
    label->setObjectName(aName);
    label->move(aAt);
    label->adjustSize();
    if (aHeight > 0)
        label->resize(label->width(), aHeight);
    if (aField) {
        label->setBuddy(aField);
        if (aField->accessibleName().isEmpty())
            aField->setAccessibleName(QString(aText).remove(QLatin1Char(':')).trimmed());
    }
    return label;
}

QLabel *label(QWidget *aParent, const QString &aName, const QString &aText, const QRect &aPlace, bool aWrap)
{
    auto *text = new QLabel(aText, aParent);
    text->setObjectName(aName);
    text->setWordWrap(aWrap);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(aPlace);
    return text;
}

QComboBox *dropDownList(QWidget *aParent, const QString &aName, const QRect &aPlace, int aVisibleItems)
{
    auto *list = new QComboBox(aParent);
    list->setObjectName(aName);
    list->setEditable(false);
    list->setMaxVisibleItems(aVisibleItems);
    list->setGeometry(aPlace);
    return list;
}

QDateEdit *datePicker(QWidget *aParent, const QString &aName, const QRect &aPlace)
{
    auto *picker = new QDateEdit(aParent);
    picker->setObjectName(aName);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    picker->setGeometry(aPlace);
    return picker;
}

QTimeEdit *timePicker(QWidget *aParent, const QString &aName, const QRect &aPlace, const QString &aAccessibleName)
{
    auto *picker = new QTimeEdit(aParent);
    picker->setObjectName(aName);
    picker->setDisplayFormat(QStringLiteral("HH:mm"));
    picker->setGeometry(aPlace);
    if (!aAccessibleName.isEmpty())
        picker->setAccessibleName(aAccessibleName);
    return picker;
}

QPlainTextEdit *memo(QWidget *aParent, const QString &aName, const QRect &aPlace)
{
    auto *memo = new QPlainTextEdit(aParent);
    memo->setObjectName(aName);
    memo->setTabChangesFocus(true);
    memo->setGeometry(aPlace);
    return memo;
}

namespace {

constexpr int SideMargin = 24;
constexpr int CalcWidth = 150;
constexpr int CalcLineHeight = 24;
const QString SplitterSection = QStringLiteral("SPLITTER");

QLabel *calcLine(QWidget *aParent, const QString &aName)
{
    auto *label = new QLabel(aParent);
    label->setObjectName(aName);
    label->setFixedHeight(CalcLineHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QWidget *calcPanel(QWidget *aParent, DataPanel &aPanel, const QString (&aNames)[3])
{
    auto *panel = new QWidget(aParent);
    panel->setObjectName(QStringLiteral("Panel_Calc"));
    panel->setFixedWidth(CalcWidth);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    aPanel.Calc[0] = calcLine(panel, aNames[0]);
    aPanel.Calc[1] = calcLine(panel, aNames[1]);
    aPanel.Calc[2] = calcLine(panel, aNames[2]);
    auto *rule = new QFrame(panel);
    rule->setObjectName(QStringLiteral("Shape_Calc"));
    rule->setFixedHeight(2);
    HouseLook::paintBackground(rule, HouseLook::Line);
    column->addWidget(aPanel.Calc[0]);
    column->addWidget(aPanel.Calc[1]);
    column->addWidget(rule);
    column->addWidget(aPanel.Calc[2]);
    column->addStretch(1);
    return panel;
}

} // namespace

void setTextColour(QLabel *aLabel, const QColor &aColour)
{
    QPalette colours = aLabel->palette();
    colours.setColor(QPalette::WindowText, aColour);
    aLabel->setPalette(colours);
}

QLabel *titleBand(QWidget *aParent, const QString &aName, const QString &aText)
{
    auto *label = new QLabel(aText, aParent);
    label->setObjectName(aName);
    label->setFixedHeight(24);
    label->setFont(HouseLook::font(16));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HouseLook::paintBackground(label, HouseLook::Accent, HouseLook::White);
    return label;
}

QLabel *detailLabel(QWidget *aParent, const QString &aName, int aHeight)
{
    auto *label = new QLabel(aParent);
    label->setObjectName(aName);
    label->setFixedHeight(aHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    setTextColour(label, HouseLook::color(HouseLook::Text));
    return label;
}

DataPanel dataPanel(QWidget *aParent, const QString (&aCalcNames)[3])
{
    DataPanel parts;
    parts.Panel = new QWidget(aParent);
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
    scroll->setWidgetResizable(true);
    auto *labels = new QWidget(scroll);
    HouseLook::paintBackground(labels, HouseLook::WindowBack);
    parts.LabelColumn = new QVBoxLayout(labels);
    parts.LabelColumn->setContentsMargins(0, 0, 0, 0);
    parts.LabelColumn->setSpacing(0);
    scroll->setWidget(labels);
    row->addWidget(scroll, 1);
    row->addWidget(calcPanel(parts.Panel, parts, aCalcNames), 0);
    column->addLayout(row, 1);
    return parts;
}

void showTitle(QLabel *aTitle, const QString &aText, const std::optional<QColor> &aColour)
{
    aTitle->setText(aText);
    if (aColour)
        setTextColour(aTitle, *aColour);
}

TBRVToolBar *toolBar(QWidget *aParent, const QString &aName, int aButtonWidth, const QStringList &aIcons)
{
    auto *designer = new TBRVMenuDesigner(aParent);
    designer->setMenuDesign(mdMODERN);
    auto *bar = new TBRVToolBar(aParent);
    bar->setObjectName(aName);
    bar->setMenuDesigner(designer);
    bar->setFixedHeight(44);
    bar->setButtonWidth(aButtonWidth);
    bar->setShowCaptions(true);
    bar->setShowTopLine(true);
    bar->setShowBottomLine(false);
    QList<QImage> images;
    for (const QString &icon : aIcons)
        images.append(BRVGraphics::themeImage(icon, 24));
    bar->setImages(images);
    return bar;
}

PanelHeight::PanelHeight(QSplitter *aSplitter, QString aKey, int aDefault)
    : QObject(aSplitter)
    , FSplitter(aSplitter)
    , FKey(std::move(aKey))
    , FHeight(IniFile(IniFilePath).readInteger(SplitterSection, FKey, aDefault))
{
    FHeight = qMax(FHeight, FSplitter->widget(0)->minimumHeight());
    // The data panel keeps its height when the page grows; the list takes the rest.
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    apply();
    connect(FSplitter, &QSplitter::splitterMoved, this, [this] { FHeight = FSplitter->sizes().value(0, FHeight); });
    FSplitter->installEventFilter(this);
}

void PanelHeight::save() const
{
    IniFile(IniFilePath).writeInteger(SplitterSection, FKey, FHeight);
}

bool PanelHeight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FSplitter && event->type() == QEvent::Show)
        apply();
    return QObject::eventFilter(watched, event);
}

void PanelHeight::apply()
{
    const int total = qMax(FSplitter->height() - FSplitter->handleWidth(), FHeight + 1);
    FSplitter->setSizes({FHeight, total - FHeight});
}

} // namespace FormParts
