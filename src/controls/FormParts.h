#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QDateEdit;
class QDialog;
class QLabel;
class QPixmap;
class QPlainTextEdit;
class QSplitter;
class QTimeEdit;
class QVBoxLayout;
class QWidget;
class TBRVToolBar;
class TVistaQuadButton;

// The pieces every dialog and details page of the program is built from, made
// once so that they look and read alike to people and screen readers.
namespace FormParts {

// Dialog windows

// Caption, fixed client size, centred, the program's background and font.
void setUpDialog(QDialog &aDialog, const QString &aCaption, QSize aClientSize);
// The same, named, with only the title bar's close button (the shell's dialogs).
void setUpFixedDialog(QDialog &aDialog, const QString &aName, const QString &aCaption, QSize aClientSize);

// The blue band across the top with a picture from the icon theme, a title
// and an optional subtitle. Returns the band.
QWidget *headerBand(QWidget *aParent, const QString &aName, int aHeight, int aPictureSize, const QString &aIconName,
                    const QString &aTitle, const QString &aSubtitle = {});
// A picture of the icon theme, or the program's own symbol where it has none.
QPixmap themePicture(const QString &aIconName, int aSize);
// A dialog heading (16 px, #1663A7) over a 1 px line of the same width.
void heading(QWidget *aParent, const QString &aName, const QString &aText, const QRect &aPlace);

// Buttons

// A flat blue quad button, named, placed, read out by its caption (or by
// aHint where the caption is a picture or a sign), with aHint as tooltip.
TVistaQuadButton *quadButton(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace,
                             const QString &aHint = {});
// The "?" button (hint "Hilfe").
TVistaQuadButton *helpButton(QWidget *aParent, const QRect &aPlace);
// A button showing a 16-pixel picture, read out and hinted by aHint.
TVistaQuadButton *pictureButton(QWidget *aParent, const QString &aName, const QString &aHint, const QString &aIcon,
                                const QRect &aPlace);

// Labels and fields

// A label at aAt naming aField: its buddy, and the field's accessible name
// is the label's text without the colon (unless the field has one already).
// With aHeight the label is that high, else as high as its text.
QLabel *buddyLabel(QWidget *aParent, const QString &aName, const QString &aText, QPoint aAt, QWidget *aField,
                   int aHeight = 0);
// A label at a place, top left aligned; wrapped when aWrap.
QLabel *label(QWidget *aParent, const QString &aName, const QString &aText, const QRect &aPlace, bool aWrap = false);

// A drop-down list to choose from, showing aVisibleItems entries when open
// (Qt's 10 unless given).
QComboBox *dropDownList(QWidget *aParent, const QString &aName, const QRect &aPlace, int aVisibleItems = 10);
QDateEdit *datePicker(QWidget *aParent, const QString &aName, const QRect &aPlace);
// Shows hours and minutes; holds the seconds it is given.
QTimeEdit *timePicker(QWidget *aParent, const QString &aName, const QRect &aPlace, const QString &aAccessibleName);
// Tab leaves the memo, so the dialogs work with the keyboard alone.
QPlainTextEdit *memo(QWidget *aParent, const QString &aName, const QRect &aPlace);

// Details pages

// A band of 24 pixels, white text of 16 pixels on the accent colour.
QLabel *titleBand(QWidget *aParent, const QString &aName, const QString &aText);
// A label of the data panel: fixed height, #222222, top-aligned.
QLabel *detailLabel(QWidget *aParent, const QString &aName, int aHeight);
void setTextColour(QLabel *aLabel, const QColor &aColour);

// The data panel: its title on top, the labels on the left (filled by the
// caller into LabelColumn), the three sum lines with a rule on the right.
struct DataPanel {
    QWidget *Panel = nullptr;
    QLabel *Title = nullptr;
    QVBoxLayout *LabelColumn = nullptr;
    QLabel *Calc[3] = {};
};
DataPanel dataPanel(QWidget *aParent, const QString (&aCalcNames)[3]);
// Sets the title text in its colour; without a colour the colour stays.
void showTitle(QLabel *aTitle, const QString &aText, const std::optional<QColor> &aColour);

// The toolbar at the bottom of a page: 44 high, captions under the icons.
TBRVToolBar *toolBar(QWidget *aParent, const QString &aName, int aButtonWidth, const QStringList &aIcons);

// Keeps the data panel's height under "SPLITTER"/aKey of the settings file.
class PanelHeight final : public QObject
{
public:
    PanelHeight(QSplitter *aSplitter, QString aKey, int aDefault);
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

} // namespace FormParts
