/*
 * Builds a flat blue button or a label tied to its field, each as a child of aParent, which then
 * owns it, and fills in what a screen reader needs.
 */
#include "controls/DialogParts.h"

#include "controls/HouseLook.h"
#include "controls/VistaQuadButton.h"

#include <QLabel>

namespace DialogParts {

TVistaQuadButton *quadButton(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace,
                             const QString &aHint)
{
    auto *button = new TVistaQuadButton(aParent);
    button->setObjectName(aName);
    button->setStyle(TVistaQuadButton::sFlatBlue);
    button->setRoundEdge(false);
    button->setShowFrame(true);
    button->setFont(HouseLook::font(13));
    button->setCaption(aCaption);
    button->setGeometry(aPlace);
    // A caption of blanks counts as empty: no accessible name is set, and a hint serves only as
    // tooltip and description.
    if (!aCaption.trimmed().isEmpty())
        button->setAccessibleName(aCaption.trimmed());
    if (!aHint.isEmpty()) {
        button->setToolTip(aHint);
        button->setAccessibleDescription(aHint);
    }
    return button;
}

QLabel *buddyLabel(QWidget *aParent, const QString &aName, const QString &aText, QPoint aAt, QWidget *aField)
{
    auto *label = new QLabel(aText, aParent);
    label->setObjectName(aName);
    label->move(aAt);
    label->adjustSize();
    if (aField) {
        label->setBuddy(aField);
        // The colon is removed from a copy, then blanks are trimmed: "Von: " gives "Von".
        if (aField->accessibleName().isEmpty())
            aField->setAccessibleName(QString(aText).remove(QLatin1Char(':')).trimmed());
    }
    return label;
}

} // namespace DialogParts
