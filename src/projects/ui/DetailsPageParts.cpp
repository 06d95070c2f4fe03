#include "projects/ui/DetailsPageParts.h"

#include "common/IniFile.h"
#include "common/Unit_Var.h"
#include "controls/BRVGraphics.h"
#include "controls/BRVMenuDesigner.h"
#include "controls/BRVToolBar.h"
#include "controls/HouseLook.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace DetailsPageParts {

namespace {

constexpr int SideMargin = 24;
constexpr int CalcWidth = 150;
constexpr int CalcLineHeight = 24;
const QString SplitterSection = QStringLiteral("SPLITTER");

void setTextColour(QLabel *aLabel, const QColor &aColour)
{
    QPalette colours = aLabel->palette();
    colours.setColor(QPalette::WindowText, aColour);
    aLabel->setPalette(colours);
}

QLabel *calcLine(QWidget *aParent, const QString &aName)
{
    auto *label = new QLabel(aParent);
    label->setObjectName(aName);
    label->setFixedHeight(CalcLineHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QWidget *calcPanel(QWidget *aParent, TDataPanel &aPanel, const QString (&aNames)[3])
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

TDataPanel dataPanel(QWidget *aParent, const QString (&aCalcNames)[3])
{
    TDataPanel parts;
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

void showLine(QLabel *aLabel, const TDetailLine &aLine, QRgb aPlaceholderColour)
{
    aLabel->setText(aLine.Text);
    QFont font = aLabel->font();
    font.setItalic(aLine.Placeholder);
    aLabel->setFont(font);
    setTextColour(aLabel, HouseLook::color(aLine.Placeholder ? aPlaceholderColour : HouseLook::Text));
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

TPanelHeight::TPanelHeight(QSplitter *aSplitter, QString aKey, int aDefault)
    : QObject(aSplitter)
    , FSplitter(aSplitter)
    , FKey(std::move(aKey))
    , FHeight(IniFile(IniFilePath).ReadInteger(SplitterSection, FKey, aDefault))
{
    FHeight = qMax(FHeight, FSplitter->widget(0)->minimumHeight());
    // The data panel keeps its height when the page grows; the list takes the rest.
    FSplitter->setStretchFactor(0, 0);
    FSplitter->setStretchFactor(1, 1);
    apply();
    connect(FSplitter, &QSplitter::splitterMoved, this, [this] { FHeight = FSplitter->sizes().value(0, FHeight); });
    FSplitter->installEventFilter(this);
}

void TPanelHeight::save() const
{
    IniFile(IniFilePath).WriteInteger(SplitterSection, FKey, FHeight);
}

bool TPanelHeight::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FSplitter && event->type() == QEvent::Show)
        apply();
    return QObject::eventFilter(watched, event);
}

void TPanelHeight::apply()
{
    const int total = qMax(FSplitter->height() - FSplitter->handleWidth(), FHeight + 1);
    FSplitter->setSizes({FHeight, total - FHeight});
}

} // namespace DetailsPageParts
