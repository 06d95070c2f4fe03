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

// Refills list in one batch: "Bitte wählen..." with an empty key first, then
// one entry per choice; index 0 is selected.
void fillChoices(QComboBox *list, ChoiceKind kind, const QList<Choice> &choices);
// Selects the first entry from index 1 on whose key is id, else index 0.
void selectChoice(QComboBox *list, const QString &id);
// The chosen entry's key; empty for index 0 and for no selection.
QString selectedChoice(const QComboBox *list);

} // namespace ProjectChoices
