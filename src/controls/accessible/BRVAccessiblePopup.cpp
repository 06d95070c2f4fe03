/*
 * Describes popup menus to assistive tools: the menu, its entries, and the open popups as
 * additional children of the application. Entries are QActions and not widgets, so
 * AccessiblePopupMenu::child builds an interface for each on first request and registers it with
 * Qt, which returns the same one later. An entry tests its menu and action before using them,
 * because an interface can be asked about after either is gone. Pressing an entry runs later,
 * through pressLater, and checks everything again at that time.
 */
#include "controls/accessible/BRVAccessible.h"
#include "controls/accessible/BRVAccessibleInterfaces.h"
#include "controls/menus/BRVPopupMenu.h"

#include <QAction>
#include <QApplication>

using BRVAccessible::givenOr;
using BRVAccessible::pressLater;
using BRVAccessible::spokenText;

namespace {

// The toolkit lists no popup window among the program's windows: the own
// popup menus are listed here, and the menus that belong to no window (the
// panel icon's).
QList<QMenu *> openPopupMenus()
{
    // Collected anew at each call, so a position in the list holds only while the same popups stay
    // open.
    QList<QMenu *> menus;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *menu = qobject_cast<QMenu *>(window);
        if (menu && menu->isVisible() && (qobject_cast<TBRVPopupMenu *>(menu) || !menu->parentWidget()))
            menus.append(menu);
    }
    return menus;
}

} // namespace

// --- popup menu ---------------------------------------------------------------

AccessiblePopupMenu::AccessiblePopupMenu(TBRVPopupMenu *menu)
    : QAccessibleWidget(menu, QAccessible::PopupMenu)
{ }

TBRVPopupMenu *AccessiblePopupMenu::Menu() const
{
    return static_cast<TBRVPopupMenu *>(widget());
}

QAccessibleInterface *AccessiblePopupMenu::parent() const
{
    // Matches AccessibleApplication, which lists the open popups among its children, so that
    // walking up from a menu and down again meets the same objects.
    return QAccessible::queryAccessibleInterface(qApp);
}

int AccessiblePopupMenu::childCount() const
{
    // Indices are positions in actions(), so separators and hidden entries count too. child and
    // indexOfChild use the same list.
    return int(Menu()->actions().size());
}

QAccessibleInterface *AccessiblePopupMenu::child(int index) const
{
    // value() returns null for an index outside the list, negative ones included, where at() would
    // assert.
    QAction *action = Menu()->actions().value(index);
    if (!action)
        return nullptr;
    // One interface per entry for as long as its action lives.
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(action))
        return known;
    // Registration files the interface under its object(), the action, and that is how the query
    // above finds it next time. Qt's cache owns it from then on, so nothing here deletes it.
    auto *item = new AccessiblePopupMenuItem(Menu(), action);
    QAccessible::registerAccessibleInterface(item);
    return item;
}

int AccessiblePopupMenu::indexOfChild(const QAccessibleInterface *aChild) const
{
    // An object that is not an action casts to null, which is not in the list, so indexOf answers
    // -1 for it as well.
    if (!aChild || aChild->role() == QAccessible::PopupMenu)
        return -1;
    return int(Menu()->actions().indexOf(qobject_cast<QAction *>(aChild->object())));
}

QAccessibleInterface *AccessiblePopupMenu::childAt(int x, int y) const
{
    // The caller passes screen coordinates, but actionAt expects the menu's own. A point that hits
    // no entry gives null.
    QAction *action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    return action ? child(int(Menu()->actions().indexOf(action))) : nullptr;
}

QAccessibleInterface *AccessiblePopupMenu::focusChild() const
{
    // The keyboard focus stays with the menu as a whole; its active action stands in for a focused
    // child.
    QAction *active = Menu()->activeAction();
    return active ? child(int(Menu()->actions().indexOf(active))) : nullptr;
}

QString AccessiblePopupMenu::text(QAccessible::Text aText) const
{
    if (aText == QAccessible::Name)
        return givenOr(widget(), aText, spokenText(Menu()->title()));
    return QAccessibleWidget::text(aText);
}

// --- popup menu entry -----------------------------------------------------------

AccessiblePopupMenuItem::AccessiblePopupMenuItem(TBRVPopupMenu *menu, QAction *action)
    : FMenu(menu)
    , FAction(action)
{ }

bool AccessiblePopupMenuItem::isValid() const
{
    // Both must still exist. Once one is gone, text and rect come back empty and state reports
    // only the invalid flag.
    return FMenu && FAction;
}

QObject *AccessiblePopupMenuItem::object() const
{
    // Must stay the action: child() finds registered entries by it, and indexOfChild casts it back
    // to a QAction.
    return FAction;
}

QWindow *AccessiblePopupMenuItem::window() const
{
    // An action has no window of its own, so the menu's window is given; it is null before the
    // menu has a native window.
    return FMenu ? FMenu->windowHandle() : nullptr;
}

QAccessibleInterface *AccessiblePopupMenuItem::parent() const
{
    return FMenu ? QAccessible::queryAccessibleInterface(FMenu.data()) : nullptr;
}

bool AccessiblePopupMenuItem::IsSeparator() const
{
    // Also false when the action is gone, in which case role() answers MenuItem.
    return FAction && FAction->isSeparator();
}

QString AccessiblePopupMenuItem::text(QAccessible::Text aText) const
{
    if (!isValid() || IsSeparator())
        return {};
    switch (aText) {
    case QAccessible::Name:
        return spokenText(FAction->text());
    case QAccessible::Description:
        // The hint line under the caption.
        return FMenu->hasHint(FAction) ? FAction->statusTip().trimmed() : QString();
    case QAccessible::Accelerator:
        return FAction->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

QRect AccessiblePopupMenuItem::rect() const
{
    if (!isValid() || !FMenu->isVisible())
        return {};
    // actionGeometry is relative to the menu. An entry at (0, 24) in a menu whose corner is at
    // (500, 300) is reported at (500, 324) with its size unchanged.
    const QRect local = FMenu->actionGeometry(FAction);
    return {FMenu->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::Role AccessiblePopupMenuItem::role() const
{
    return IsSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State AccessiblePopupMenuItem::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // An entry is hidden through its own flag or together with its menu; offscreen simply follows.
    state.invisible = !FMenu->isVisible() || !FAction->isVisible();
    state.offscreen = state.invisible;
    state.disabled = !FAction->isEnabled();
    state.focusable = !IsSeparator() && !state.disabled;
    // The active entry counts as both focused and hovered, since the menu marks one entry for
    // mouse and keyboard alike.
    state.focused = state.hotTracked = FMenu->activeAction() == FAction;
    state.checkable = FAction->isCheckable();
    state.checked = FAction->isChecked();
    return state;
}

void *AccessiblePopupMenuItem::interface_cast(QAccessible::InterfaceType aType)
{
    // The cast is needed before the pointer becomes void *: the action interface is a second base
    // class, and its address inside the object can differ from this.
    return aType == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList AccessiblePopupMenuItem::actionNames() const
{
    // This list is also the gate for doAction: what is missing here cannot be carried out there.
    if (!isValid() || IsSeparator() || !FAction->isEnabled() || !FAction->isVisible())
        return {};
    return {pressAction()};
}

void AccessiblePopupMenuItem::doAction(const QString &aAction)
{
    if (!actionNames().contains(aAction))
        return;
    // As a click: the menu goes first, so that a dialog the entry opens is not
    // held under an open popup, and the caller over the bus is not held by it.
    pressLater(FMenu, [menu = FMenu, action = FAction] {
        // Time passes between the request and this call, in which the menu or the action may be
        // deleted or the entry disabled, so all three are tested again.
        if (!menu || !action || !action->isEnabled())
            return;
        menu->hide();
        action->trigger();
    });
}

QStringList AccessiblePopupMenuItem::keyBindingsForAction(const QString &action) const
{
    // text() is empty for separators and dead entries too, so these report no key, just like an
    // entry without a shortcut.
    const QString accelerator = text(QAccessible::Accelerator);
    if (action != pressAction() || accelerator.isEmpty())
        return {};
    return {accelerator};
}

// --- application ------------------------------------------------------------------

int AccessibleApplication::childCount() const
{
    return QAccessibleApplication::childCount() + int(openPopupMenus().size());
}

QAccessibleInterface *AccessibleApplication::child(int index) const
{
    const int windows = QAccessibleApplication::childCount();
    // Popups are numbered behind the toolkit's own windows. With 2 windows and 1 open popup, index
    // 2 is that popup and index 3 gives null.
    if (index < windows)
        return QAccessibleApplication::child(index);
    QMenu *menu = openPopupMenus().value(index - windows);
    return menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
}

int AccessibleApplication::indexOfChild(const QAccessibleInterface *aChild) const
{
    const int index = QAccessibleApplication::indexOfChild(aChild);
    if (index >= 0 || !aChild)
        return index;
    // The base class did not know the child, so it can only be a popup. An object that is no QMenu
    // casts to null and is not found; a hit is moved behind the windows, as in child().
    const qsizetype popup = openPopupMenus().indexOf(qobject_cast<QMenu *>(aChild->object()));
    return popup < 0 ? -1 : QAccessibleApplication::childCount() + int(popup);
}
