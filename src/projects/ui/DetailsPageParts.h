#pragma once

#include "projects/DetailTexts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;
class QSplitter;
class QVBoxLayout;
class QWidget;
class TBRVToolBar;

// The parts both details pages of the projects overview are made of: the
// accent bands, the data panel with its title, labels and sums, and the
// splitter whose height the settings file keeps.
namespace DetailsPageParts {

// A band of 24 pixels, white text of 16 pixels on the accent colour.
QLabel *titleBand(QWidget *aParent, const QString &aName, const QString &aText);
// A label of the data panel: fixed height, #222222, top-aligned.
QLabel *detailLabel(QWidget *aParent, const QString &aName, int aHeight);

// The data panel: its title on top, the labels on the left (filled by the
// caller into labelColumn), the three sum lines with a rule on the right.
struct TDataPanel {
    QWidget *Panel = nullptr;
    QLabel *Title = nullptr;
    QVBoxLayout *LabelColumn = nullptr;
    QLabel *Calc[3] = {};
};
TDataPanel dataPanel(QWidget *aParent, const QString (&aCalcNames)[3]);

// Sets the title text in its colour; without a colour the colour stays.
void showTitle(QLabel *aTitle, const QString &aText, const std::optional<QColor> &aColour);
// Regular #222222, or the placeholder in italics of aPlaceholderColour.
void showLine(QLabel *aLabel, const TDetailLine &aLine, QRgb aPlaceholderColour);

// The toolbar at the bottom of a page: 44 high, captions under the icons.
TBRVToolBar *toolBar(QWidget *aParent, const QString &aName, int aButtonWidth, const QStringList &aIcons);

// Keeps the data panel's height under "SPLITTER"/aKey of the settings file.
class TPanelHeight final : public QObject
{
public:
    TPanelHeight(QSplitter *aSplitter, QString aKey, int aDefault);
    // Writes the height the user left.
    void save() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QSplitter *FSplitter;
    QString FKey;
    int FHeight;
};

} // namespace DetailsPageParts
