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
void setUpDialog(QDialog &dialog, const QString &caption, QSize clientSize);
// The same, named, with only the title bar's close button (the shell's dialogs).
void setUpFixedDialog(QDialog &dialog, const QString &name, const QString &caption, QSize clientSize);

// The blue band across the top with a picture from the icon theme, a title
// and an optional subtitle. Returns the band.
QWidget *headerBand(QWidget *parent, const QString &name, int height, int pictureSize, const QString &iconName,
                    const QString &aTitle, const QString &aSubtitle = {});
// A picture of the icon theme, or the program's own symbol where it has none.
QPixmap themePicture(const QString &iconName, int size);
// A dialog heading (16 px, #1663A7) over a 1 px line of the same width.
void heading(QWidget *parent, const QString &name, const QString &text, const QRect &place);

// Buttons

// A flat blue quad button, named, placed, read out by its caption (or by
// hint where the caption is a picture or a sign), with hint as tooltip.
TVistaQuadButton *quadButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                             const QString &hint = {});
// The "?" button (hint "Hilfe").
TVistaQuadButton *helpButton(QWidget *parent, const QRect &place);
// A button showing a 16-pixel picture, read out and hinted by hint.
TVistaQuadButton *pictureButton(QWidget *parent, const QString &name, const QString &hint, const QString &icon,
                                const QRect &place);

// Labels and fields

// A label at at naming field: its buddy, and the field's accessible name
// is the label's text without the colon (unless the field has one already).
// With height the label is that high, else as high as its text.
QLabel *buddyLabel(QWidget *parent, const QString &name, const QString &text, QPoint at, QWidget *field,
                   int height = 0);
// A label at a place, top left aligned; wrapped when wrap.
QLabel *label(QWidget *parent, const QString &name, const QString &aText, const QRect &place, bool wrap = false);

// A drop-down list to choose from, showing visibleItems entries when open
// (Qt's 10 unless given).
QComboBox *dropDownList(QWidget *parent, const QString &name, const QRect &place, int visibleItems = 10);
QDateEdit *datePicker(QWidget *parent, const QString &name, const QRect &place);
// Shows hours and minutes; holds the seconds it is given.
QTimeEdit *timePicker(QWidget *parent, const QString &name, const QRect &place, const QString &accessibleName);
// Tab leaves the memo, so the dialogs work with the keyboard alone.
QPlainTextEdit *memo(QWidget *parent, const QString &name, const QRect &place);

// Details pages

// A band of 24 pixels, white text of 16 pixels on the accent colour.
QLabel *titleBand(QWidget *parent, const QString &name, const QString &text);
// A label of the data panel: fixed height, #222222, top-aligned.
QLabel *detailLabel(QWidget *parent, const QString &name, int height);
void setTextColour(QLabel *label, const QColor &colour);

// The data panel: its title on top, the labels on the left (filled by the
// caller into LabelColumn), the three sum lines with a rule on the right.
struct DataPanel {
    QWidget *Panel = nullptr;
    QLabel *Title = nullptr;
    QVBoxLayout *labelColumn = nullptr;
    QLabel *calc[3] = {};
};
DataPanel dataPanel(QWidget *parent, const QString (&calcNames)[3]);
// Sets the title text in its colour; without a colour the colour stays.
void showTitle(QLabel *title, const QString &text, const std::optional<QColor> &colour);

// The toolbar at the bottom of a page: 44 high, captions under the icons.
TBRVToolBar *toolBar(QWidget *parent, const QString &name, int buttonWidth, const QStringList &icons);

// Keeps the data panel's height under "SPLITTER"/aKey of the settings file.
class PanelHeight final : public QObject
{
public:
    PanelHeight(QSplitter *splitter, QString key, int aDefault);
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
