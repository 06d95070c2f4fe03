/*
 * Passes label and button creation on to DialogParts for the record dialogs, and gives the labels
 * a fixed height on the way.
 */
#include "contacts/ui/FormParts.h"

#include "controls/DialogParts.h"

#include <QLabel>

namespace FormParts {

QLabel *label(QWidget *aParent, const QString &aName, const QString &aText, const QPoint &aPlace, QWidget *aBuddy)
{
    QLabel *result = DialogParts::buddyLabel(aParent, aName, aText, aPlace, aBuddy);
    // The width stays as buddyLabel left it.
    result->resize(result->width(), 15);
    return result;
}

TVistaQuadButton *quadButton(QWidget *aParent, const QString &aName, const QString &aCaption, const QRect &aPlace)
{
    return DialogParts::quadButton(aParent, aName, aCaption, aPlace);
}

} // namespace FormParts
