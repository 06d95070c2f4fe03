#pragma once

#include "projects/ProjektRecords.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QWidget;
class TVistaQuadButton;

// Pieces the project, task and document dialogs are built from.
namespace ProjectFormParts {

// What a drop-down list's entries carry: TBereichData, TPersonData or TProjektData.
enum class TChoiceKind { Bereich, Person, Projekt };

QComboBox *dropDownList(QWidget *aParent, const QString &aName, const QRect &aPlace);
// A 24 x 24 (or aSize) button showing a picture, read out and hinted by aHint.
TVistaQuadButton *pictureButton(QWidget *aParent, const QString &aName, const QString &aHint, const QString &aIcon,
                                const QRect &aPlace);
QDateEdit *datePicker(QWidget *aParent, const QString &aName, const QRect &aPlace);
// Tab leaves the memo, so the dialogs work with the keyboard alone.
QPlainTextEdit *memo(QWidget *aParent, const QString &aName, const QRect &aPlace);

// Refills aList in one batch: "Bitte wählen..." with an empty key first, then
// one entry per choice; index 0 is selected.
void fillChoices(QComboBox *aList, TChoiceKind aKind, const QList<TChoice> &aChoices);
// Selects the first entry from index 1 on whose key is aID, else index 0.
void selectChoice(QComboBox *aList, const QString &aID);
// The chosen entry's key; empty for index 0 and for no selection.
QString selectedChoice(const QComboBox *aList);

} // namespace ProjectFormParts
