/*
 * Builds labels and buttons for forms with fixed positions, giving each its object name, look and
 * accessible name. The parent passed in owns the new widget through Qt's parent-child rule.
 */
#include "contacts/FormParts.h"

#include "controls/HouseLook.h"
#include "controls/VistaQuadButton.h"

#include <QLabel>

namespace FormParts {

QLabel *label(QWidget *aParent, const QString &aName, const QString &aText, const QPoint &aPlace, QWidget *aBuddy)
{
    auto *result = new QLabel(aText, aParent);
    result->setObjectName(aName);
    result->move(aPlace);
    result->adjustSize();
    // adjustSize has fitted the width to the text; only the height is then fixed at 15.
    result->resize(result->width(), 15);
    if (aBuddy) {
        result->setBuddy(aBuddy);
        QString name = aText;
        // "Ort:" becomes the accessible name "Ort".
        if (name.endsWith(QLatin1Char(':')))
            name.chop(1);
        aBuddy->setAccessibleName(name);
    }
    return result;
}

TVistaQuadButton *quadButton(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace)
{
    auto *button = new TVistaQuadButton(aParent);
    button->setObjectName(aName);
    button->setStyle(TVistaQuadButton::sFlatBlue);
    button->setRoundEdge(false);
    button->setShowFrame(true);
    button->setFont(HouseLook::font(13));
    button->setCaption(aCaption);
    button->setGeometry(aPlace);
    // Without a caption the accessible name stays unset, so the caller has to supply one.
    if (!aCaption.isEmpty())
        button->setAccessibleName(aCaption);
    return button;
}

} // namespace FormParts
