#pragma once

#include <QString>

class QLabel;
class QPoint;
class QRect;
class QWidget;
class TVistaQuadButton;

// Pieces the record dialogs (persons, areas) are built from.
namespace FormParts {

// A label at aPlace (15 pixels high) naming aBuddy: the field is then found
// and read out by the label's text without its colon.
QLabel *label(QWidget *aParent, const QString &aName, const QString &aText, const QPoint &aPlace, QWidget *aBuddy);

// A quad button in the flat blue look of the dialogs.
TVistaQuadButton *quadButton(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace);

} // namespace FormParts
