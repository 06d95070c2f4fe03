/*
 * Fills combo boxes with records and translates between the chosen entry and its record key. Each
 * entry carries the key in a typed payload, and payloadID recognises the type by itself, so
 * selecting and reading need no ChoiceKind. Index 0 is reserved for the prompt and counts as no
 * choice.
 */
#include "projects/ui/ProjectChoices.h"

#include "common/SharedTypes.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ProjectChoices {

namespace {

QVariant payload(ChoiceKind aKind, const QString &aID)
{
    switch (aKind) {
    case ChoiceKind::Bereich:
        return QVariant::fromValue(TBereichData {aID, 0});
    case ChoiceKind::Person:
        return QVariant::fromValue(TPersonData {aID, 0});
    case ChoiceKind::Projekt:
        break;
    }
    TProjektData data;
    data.ProjektID = aID;
    return QVariant::fromValue(data);
}

QString payloadID(const QVariant &aPayload)
{
    if (aPayload.metaType() == QMetaType::fromType<TBereichData>())
        return aPayload.value<TBereichData>().BereichID;
    if (aPayload.metaType() == QMetaType::fromType<TPersonData>())
        return aPayload.value<TPersonData>().PersonID;
    if (aPayload.metaType() == QMetaType::fromType<TProjektData>())
        return aPayload.value<TProjektData>().ProjektID;
    // A payload of another type, or none, reads like an empty key.
    return {};
}

} // namespace

void fillChoices(QComboBox *aList, ChoiceKind aKind, const QList<Choice> &aChoices)
{
    // Signals stay blocked until the function returns, so slots never see a half-filled list; they
    // also don't hear of the new selection.
    const QSignalBlocker quiet(aList);
    aList->setUpdatesEnabled(false);
    aList->clear();
    aList->addItem(QStringLiteral("Bitte wählen..."), payload(aKind, QString()));
    for (const Choice &choice : aChoices)
        aList->addItem(choice.Text, payload(aKind, choice.ID));
    aList->setCurrentIndex(0);
    aList->setUpdatesEnabled(true);
}

void selectChoice(QComboBox *aList, const QString &aID)
{
    int found = 0;
    // found also ends the loop, which works because a match is never at index 0.
    for (int i = 1; i < aList->count() && found == 0; ++i) {
        if (!aID.isEmpty() && payloadID(aList->itemData(i)) == aID)
            found = i;
    }
    aList->setCurrentIndex(found);
}

QString selectedChoice(const QComboBox *aList)
{
    const int index = aList->currentIndex();
    return index <= 0 ? QString() : payloadID(aList->itemData(index));
}

} // namespace ProjectChoices
