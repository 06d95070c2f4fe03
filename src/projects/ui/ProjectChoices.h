#pragma once

#include "projects/ProjektRecords.h"

#include <QList>
#include <QString>

class QComboBox;

// The drop-down lists of the project, task and document dialogs that offer
// records to choose from.
namespace ProjectChoices {

// What a drop-down list's entries carry: TBereichData, TPersonData or TProjektData.
enum class ChoiceKind { Bereich, Person, Projekt };

// Refills aList in one batch: "Bitte wählen..." with an empty key first, then
// one entry per choice; index 0 is selected.
void fillChoices(QComboBox *aList, ChoiceKind aKind, const QList<Choice> &aChoices);
// Selects the first entry from index 1 on whose key is aID, else index 0.
void selectChoice(QComboBox *aList, const QString &aID);
// The chosen entry's key; empty for index 0 and for no selection.
QString selectedChoice(const QComboBox *aList);

} // namespace ProjectChoices
