/*
 * Fills combo boxes whose entries carry a typed record, and translates between those records and
 * plain keys. Index 0 is reserved for the prompt with an empty key, and both selecting and reading
 * rely on that.
 */
#include "ui/ProjectChoices.h"

#include "common/SharedTypes.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace ProjectChoices {

namespace {

QVariant payload(ChoiceKind kind, const QString &id)
{
    switch (kind) {
    case ChoiceKind::Bereich:
        return QVariant::fromValue(TBereichData {id, 0});
    case ChoiceKind::Person:
        return QVariant::fromValue(TPersonData {id, 0});
    case ChoiceKind::Projekt:
        break;
    }
    TProjektData data;
    data.ProjektID = id;
    return QVariant::fromValue(data);
}

// Goes by the type stored in the entry, so callers need not know the list's kind. Any other type,
// or no data, gives an empty key.
QString payloadID(const QVariant &payload)
{
    if (payload.metaType() == QMetaType::fromType<TBereichData>())
        return payload.value<TBereichData>().BereichID;
    if (payload.metaType() == QMetaType::fromType<TPersonData>())
        return payload.value<TPersonData>().PersonID;
    if (payload.metaType() == QMetaType::fromType<TProjektData>())
        return payload.value<TProjektData>().ProjektID;
    return {};
}

} // namespace

void fillChoices(QComboBox *list, ChoiceKind kind, const QList<Choice> &choices)
{
    // Blocks the list's signals until the function returns, so listeners hear neither the clearing
    // nor the new selection.
    const QSignalBlocker quiet(list);
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItem(QStringLiteral("Bitte wählen..."), payload(kind, QString()));
    for (const Choice &choice : choices)
        list->addItem(choice.Text, payload(kind, choice.ID));
    list->setCurrentIndex(0);
    list->setUpdatesEnabled(true);
}

void selectChoice(QComboBox *list, const QString &id)
{
    int found = 0;
    // Ends at the first match. An empty id matches nothing, which leaves the prompt at index 0
    // selected.
    for (int i = 1; i < list->count() && found == 0; ++i) {
        if (!id.isEmpty() && payloadID(list->itemData(i)) == id)
            found = i;
    }
    list->setCurrentIndex(found);
}

QString selectedChoice(const QComboBox *list)
{
    const int index = list->currentIndex();
    return index <= 0 ? QString() : payloadID(list->itemData(index));
}

} // namespace ProjectChoices
