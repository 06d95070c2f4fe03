#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QDialog;
class QPixmap;
class QLabel;
class QWidget;
class TVistaQuadButton;

// Pieces the shell's dialogs share, so that they look alike: the fixed dialog
// window, the blue header band, headings, buttons and the help button.
namespace ShellDialogParts {

// Caption, fixed client size, centred, house background and font.
void setUpDialog(QDialog &aDialog, const QString &aName, const QString &aCaption, const QSize &aClientSize);

// The blue band across the top with a picture from the icon theme, a title
// and an optional subtitle. Returns the band.
QWidget *headerBand(QWidget *aParent, const QString &aName, int aHeight, int aPictureSize, const QString &aIconName,
                    const QString &aTitle, const QString &aSubtitle = {});

// A flat blue push button of the program, named and placed.
TVistaQuadButton *button(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace,
                         const QString &aHint = {});

// The "?" button (hint "Hilfe").
TVistaQuadButton *helpButton(QWidget *aParent, const QRect &aPlace);

// A label at a place; wrapped when aWrap.
QLabel *label(QWidget *aParent, const QString &aName, const QString &aText, const QRect &aPlace, bool aWrap = false);

// A dialog heading (16 px, #1663A7) over a 1 px line of the same width.
void heading(QWidget *aParent, const QString &aName, const QString &aText, const QRect &aPlace);

// A picture of the icon theme, or the program's own symbol where it has none.
QPixmap themePicture(const QString &aIconName, int aSize);

} // namespace ShellDialogParts
