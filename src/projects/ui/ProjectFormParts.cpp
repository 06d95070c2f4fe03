/*
 * Creates the input widgets of the dialogs and handles their lists of records. The factory
 * functions give each widget its parent, which owns it, its object name and its place. The list
 * functions work on combo boxes whose entries carry a record key in a typed payload: fillChoices
 * writes it, selectChoice searches for it and selectedChoice reads it back. All three rely on
 * index 0 being the prompt.
 */
#include "projects/ui/ProjectFormParts.h"

#include "common/SharedTypes.h"
#include "controls/BRVGraphics.h"
#include "controls/DialogParts.h"
#include "controls/VistaQuadButton.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace ProjectFormParts {

namespace {

QVariant payload(TChoiceKind aKind, const QString &aID)
{
    switch (aKind) {
    case TChoiceKind::Bereich:
        return QVariant::fromValue(TBereichData {aID, 0});
    case TChoiceKind::Person:
        return QVariant::fromValue(TPersonData {aID, 0});
    case TChoiceKind::Projekt:
        break;
    }
    TProjektData data;
    data.ProjektID = aID;
    return QVariant::fromValue(data);
}

// The type stored in the variant tells which key field to read, so callers need not remember the
// TChoiceKind the list was filled with.
QString payloadID(const QVariant &aPayload)
{
    if (aPayload.metaType() == QMetaType::fromType<TBereichData>())
        return aPayload.value<TBereichData>().BereichID;
    if (aPayload.metaType() == QMetaType::fromType<TPersonData>())
        return aPayload.value<TPersonData>().PersonID;
    if (aPayload.metaType() == QMetaType::fromType<TProjektData>())
        return aPayload.value<TProjektData>().ProjektID;
    return {};
}

} // namespace

QComboBox *dropDownList(QWidget *aParent, const QString &aName, const QRect &aPlace)
{
    auto *list = new QComboBox(aParent);
    list->setObjectName(aName);
    // Without free typing the shown text belongs to an entry, so reading the choice by index is
    // enough.
    list->setEditable(false);
    list->setMaxVisibleItems(16);
    list->setGeometry(aPlace);
    return list;
}

TVistaQuadButton *pictureButton(QWidget *aParent, const QString &aName, const QString &aHint, const QString &aIcon,
                                const QRect &aPlace)
{
    TVistaQuadButton *button = DialogParts::quadButton(aParent, aName, QString(), aPlace, aHint);
    button->setPicIdle(BRVGraphics::themeImage(aIcon, 16));
    // The button has no caption, so the hint doubles as the name a screen reader speaks.
    button->setAccessibleName(aHint);
    return button;
}

QDateEdit *datePicker(QWidget *aParent, const QString &aName, const QRect &aPlace)
{
    auto *picker = new QDateEdit(aParent);
    picker->setObjectName(aName);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    picker->setGeometry(aPlace);
    return picker;
}

QPlainTextEdit *memo(QWidget *aParent, const QString &aName, const QRect &aPlace)
{
    auto *memo = new QPlainTextEdit(aParent);
    memo->setObjectName(aName);
    memo->setTabChangesFocus(true);
    memo->setGeometry(aPlace);
    return memo;
}

void fillChoices(QComboBox *aList, TChoiceKind aKind, const QList<TChoice> &aChoices)
{
    // Keeps currentIndexChanged from firing during clear and refill; code that depends on the
    // choice has to be updated by the caller.
    const QSignalBlocker quiet(aList);
    aList->setUpdatesEnabled(false);
    aList->clear();
    // The prompt gets the same payload type as the other entries, only with an empty key.
    aList->addItem(QStringLiteral("Bitte wählen..."), payload(aKind, QString()));
    for (const TChoice &choice : aChoices)
        aList->addItem(choice.Text, payload(aKind, choice.ID));
    aList->setCurrentIndex(0);
    aList->setUpdatesEnabled(true);
}

void selectChoice(QComboBox *aList, const QString &aID)
{
    int found = 0;
    for (int i = 1; i < aList->count() && found == 0; ++i) {
        if (!aID.isEmpty() && payloadID(aList->itemData(i)) == aID)
            found = i;
    }
    // Signals are not blocked here, so a real change of index reaches the connected slots.
    aList->setCurrentIndex(found);
}

QString selectedChoice(const QComboBox *aList)
{
    // QComboBox reports -1 when nothing is selected, as in an empty list; the test below treats
    // that like the prompt.
    const int index = aList->currentIndex();
    return index <= 0 ? QString() : payloadID(aList->itemData(index));
}

} // namespace ProjectFormParts
