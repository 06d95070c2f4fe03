/*
 * Connects the toolkit's accessibility queries to the own controls and holds the helpers their
 * interfaces share. Install hands Factory to Qt, which then calls it with an object and gets a new
 * interface or null. The interfaces come back to SpokenText and GivenOr for their texts and to
 * PressLater for their clicks. The only state is the installed flag, which is never cleared.
 */
#include "controls/BRVAccessible.h"

#include "controls/BRVAccessibleInterfaces.h"
#include "controls/BRVLinkLabel.h"
#include "controls/BRVPopupMenu.h"
#include "controls/BRVSnapLine.h"
#include "controls/BRVTileMenu.h"
#include "controls/BRVTileMenuButton.h"
#include "controls/BRVTileMenuItem.h"
#include "controls/BRVToolBar.h"
#include "controls/BRVToolButton.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace BRVAccessible {

namespace {

// The bar itself has nothing to say beyond being a tool bar; its buttons speak.
class AccessibleToolBar final : public QAccessibleWidget
{
public:
    explicit AccessibleToolBar(QWidget *aBar)
        : QAccessibleWidget(aBar, QAccessible::ToolBar)
    { }
};

bool installed = false;

} // namespace

void Install()
{
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&Factory);
}

// Qt asks once per class of the object's ancestry, most derived first; the own
// classes answer at the first question, before the toolkit's interfaces for
// the buttons and labels they are built on.
QAccessibleInterface *Factory(const QString &, QObject *aObject)
{
    // The application object is no widget, so it has to be recognised before the widget test below
    // turns it away.
    if (aObject && aObject == qApp)
        return new AccessibleApplication;
    if (!aObject || !aObject->isWidgetType())
        return nullptr;
    if (auto *popup = qobject_cast<TBRVPopupMenu *>(aObject))
        return new AccessiblePopupMenu(popup);
    if (auto *menu = qobject_cast<TBRVTileMenu *>(aObject))
        return new AccessibleTileMenu(menu);
    if (auto *item = qobject_cast<TTileMenuItem *>(aObject))
        return new AccessibleTileMenuItem(item);
    if (auto *close = qobject_cast<TTileMenuButton *>(aObject))
        return new AccessibleTileMenuButton(close);
    if (auto *bar = qobject_cast<TBRVToolBar *>(aObject))
        return new AccessibleToolBar(bar);
    if (auto *tool = qobject_cast<BRVToolButton *>(aObject))
        return new AccessibleToolButton(tool);
    if (auto *button = qobject_cast<TVistaQuadButton *>(aObject))
        return new AccessibleQuadButton(button);
    if (auto *box = qobject_cast<TVistaQuadCheckBox *>(aObject))
        return new AccessibleQuadCheckBox(box);
    if (auto *link = qobject_cast<TBRVLinkLabel *>(aObject))
        return new AccessibleLinkLabel(link);
    if (auto *panel = qobject_cast<TVistaGradPanel *>(aObject))
        return new AccessibleGradPanel(panel);
    if (auto *line = qobject_cast<TBRVSnapLine *>(aObject))
        return new AccessibleSnapLine(line);
    // Null leaves the object to the toolkit, which goes on to its other factories and base
    // classes.
    return nullptr;
}

QString SpokenText(const QString &aCaption)
{
    // For example "  &Save#as  " becomes "Save as", and "Cut && Paste" becomes "Cut & Paste".
    QString text;
    text.reserve(aCaption.size());
    for (qsizetype i = 0; i < aCaption.size(); ++i) {
        const QChar c = aCaption.at(i);
        if (c == QLatin1Char('&')) {
            // "&&" is a literal ampersand; a single one marks the next character.
            if (i + 1 < aCaption.size() && aCaption.at(i + 1) == QLatin1Char('&'))
                text.append(c), ++i;
            // The marker is dropped and the next round copies the character it marks; a lone "&"
            // at the end just vanishes.
            continue;
        }
        text.append(c == QLatin1Char('#') ? QLatin1Char(' ') : c);
    }
    return text.simplified();
}

QString GivenOr(const QWidget *aWidget, QAccessible::Text aText, const QString &aOwn)
{
    // Every value other than Name reads the description, so pass only Name or Description.
    const QString given = aText == QAccessible::Name ? aWidget->accessibleName() : aWidget->accessibleDescription();
    return given.isEmpty() ? aOwn : given;
}

void PressLater(QObject *aContext, std::function<void()> aPress)
{
    // The context also guards what aPress captures: callers pass the control itself, so a raw
    // pointer to it is still good when the timer fires.
    QTimer::singleShot(0, aContext, std::move(aPress));
}

} // namespace BRVAccessible
