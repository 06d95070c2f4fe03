#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;
class TVistaQuadButton;

// The pieces every dialog of the program is built from, made once so that
// they look and read alike to people and screen readers.
namespace DialogParts {

// A flat blue quad button, named, placed, read out by its caption (or by
// aHint where the caption is a picture or a sign), with aHint as tooltip.
TVistaQuadButton *quadButton(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace,
                             const QString &aHint = {});

// A label at aAt naming aField: its buddy, and the field's accessible name
// is the label's text without the colon (unless the field has one already).
QLabel *buddyLabel(QWidget *aParent, const QString &aName, const QString &aText, QPoint aAt, QWidget *aField);

} // namespace DialogParts
