/*
 * Ties the program's own controls to Qt's accessibility. install registers the factory, Qt calls
 * it with an object it needs an interface for, and the factory picks the class by the object's
 * type. The interfaces then share the helpers below: one cleans captions, one lets a text set on
 * the widget win, and one defers presses to the event loop.
 */
#include "controls/accessible/BRVAccessible.h"

#include "controls/accessible/BRVAccessibleInterfaces.h"
#include "controls/buttons/BRVLinkLabel.h"
#include "controls/buttons/BRVTileMenuButton.h"
#include "controls/buttons/BRVToolBar.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"
#include "controls/menus/BRVPopupMenu.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/menus/BRVTileMenuItem.h"
#include "controls/panels/BRVSnapLine.h"
#include "controls/panels/VistaGradPanel.h"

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

void install()
{
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&factory);
}

// Qt asks once per class of the object's ancestry, most derived first; the own
// classes answer at the first question, before the toolkit's interfaces for
// the buttons and labels they are built on.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    // Without the test for null, a null object would equal qApp while no application object
    // exists. Qt keeps the interface returned here in its cache and deletes it, so nothing in this
    // function holds on to it.
    if (object && object == qApp)
        return new AccessibleApplication;
    // A null answer leaves the object to Qt's other factories and its built-in interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    // The first cast that fits wins, so a class derived from another one in this chain has to be
    // tested before its base.
    if (auto *popup = qobject_cast<TBRVPopupMenu *>(object))
        return new AccessiblePopupMenu(popup);
    if (auto *menu = qobject_cast<TBRVTileMenu *>(object))
        return new AccessibleTileMenu(menu);
    if (auto *item = qobject_cast<TTileMenuItem *>(object))
        return new AccessibleTileMenuItem(item);
    if (auto *close = qobject_cast<TTileMenuButton *>(object))
        return new AccessibleTileMenuButton(close);
    if (auto *bar = qobject_cast<TBRVToolBar *>(object))
        return new AccessibleToolBar(bar);
    if (auto *tool = qobject_cast<BRVToolButton *>(object))
        return new AccessibleToolButton(tool);
    if (auto *button = qobject_cast<TVistaQuadButton *>(object))
        return new AccessibleQuadButton(button);
    if (auto *box = qobject_cast<TVistaQuadCheckBox *>(object))
        return new AccessibleQuadCheckBox(box);
    if (auto *link = qobject_cast<TBRVLinkLabel *>(object))
        return new AccessibleLinkLabel(link);
    if (auto *panel = qobject_cast<TVistaGradPanel *>(object))
        return new AccessibleGradPanel(panel);
    if (auto *line = qobject_cast<TBRVSnapLine *>(object))
        return new AccessibleSnapLine(line);
    return nullptr;
}

QString spokenText(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    // For example "&Save#&& close" becomes "Save & close": the single "&" is dropped, "#" turns
    // into a blank and "&&" leaves one "&".
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&')) {
            // "&&" is a literal ampersand; a single one marks the next character.
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                text.append(c), ++i;
            continue;
        }
        text.append(c == QLatin1Char('#') ? QLatin1Char(' ') : c);
    }
    // Also folds inner runs of blanks into one, so "Save# all" reads "Save all".
    return text.simplified();
}

QString givenOr(const QWidget *widget, QAccessible::Text text, const QString &own)
{
    // Everything but Name is answered from the description, so callers should pass Name or
    // Description only. An empty text counts as not given.
    const QString given = text == QAccessible::Name ? widget->accessibleName() : widget->accessibleDescription();
    return given.isEmpty() ? own : given;
}

void pressLater(QObject *context, std::function<void()> press)
{
    // The zero timer fires from the event loop. As Qt drops the call when context is destroyed,
    // press may capture a bare pointer to that same object.
    QTimer::singleShot(0, context, std::move(press));
}

} // namespace BRVAccessible
