/*
 * Presents open popup menus, their entries and the application above them as one tree. The
 * application lists its windows first and the open menus after them; a menu lists one child per
 * action, and each child leads back up through parent(). Entries are no widgets, so their
 * interfaces are made on demand in child() and registered with Qt under their action. Parent,
 * child and index queries must agree with one another, so they all count by the same action list
 * or the same list of open menus.
 */
#include "controls/BRVAccessible.h"
#include "controls/BRVAccessibleInterfaces.h"
#include "controls/BRVPopupMenu.h"

#include <QAction>
#include <QApplication>

using BRVAccessible::GivenOr;
using BRVAccessible::PressLater;
using BRVAccessible::SpokenText;

namespace {

// The toolkit lists no popup window among the program's windows: the own
// popup menus are listed here, and the menus that belong to no window (the
// panel icon's).
QList<QMenu *> openPopupMenus()
{
    QList<QMenu *> menus;
    // Menus that are closed are still among the top-level widgets, hence the visibility test. A
    // plain QMenu with a parent widget is left out.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *menu = qobject_cast<QMenu *>(window);
        if (menu && menu->isVisible() && (qobject_cast<TBRVPopupMenu *>(menu) || !menu->parentWidget()))
            menus.append(menu);
    }
    return menus;
}

} // namespace

// --- popup menu ---------------------------------------------------------------

TAccessiblePopupMenu::TAccessiblePopupMenu(TBRVPopupMenu *aMenu)
    : QAccessibleWidget(aMenu, QAccessible::PopupMenu)
{ }

TBRVPopupMenu *TAccessiblePopupMenu::Menu() const
{
    return static_cast<TBRVPopupMenu *>(widget());
}

QAccessibleInterface *TAccessiblePopupMenu::parent() const
{
    // Matches TAccessibleApplication::child, which hands out this menu while it is open, so that
    // walking up and down gives the same tree.
    return QAccessible::queryAccessibleInterface(qApp);
}

int TAccessiblePopupMenu::childCount() const
{
    // Hidden actions count too; leaving them out would shift every index after them.
    return int(Menu()->actions().size());
}

QAccessibleInterface *TAccessiblePopupMenu::child(int aIndex) const
{
    // value() gives null for an index outside the list, negative ones included, so no range test
    // is needed.
    QAction *action = Menu()->actions().value(aIndex);
    if (!action)
        return nullptr;
    // One interface per entry for as long as its action lives.
    if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(action))
        return known;
    // Registering hands the interface to Qt, which deletes it when the action is destroyed. It
    // also lets the query above find it next time; otherwise each call would make another one.
    auto *item = new TAccessiblePopupMenuItem(Menu(), action);
    QAccessible::registerAccessibleInterface(item);
    return item;
}

int TAccessiblePopupMenu::indexOfChild(const QAccessibleInterface *aChild) const
{
    // A menu is never its own entry. Other foreign interfaces fail the cast below, and a null
    // action is not found either, which gives -1.
    if (!aChild || aChild->role() == QAccessible::PopupMenu)
        return -1;
    return int(Menu()->actions().indexOf(qobject_cast<QAction *>(aChild->object())));
}

QAccessibleInterface *TAccessiblePopupMenu::childAt(int x, int y) const
{
    // Callers give screen coordinates, but actionAt expects them relative to the menu. Off the
    // entries it yields null.
    QAction *action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    return action ? child(int(Menu()->actions().indexOf(action))) : nullptr;
}

QAccessibleInterface *TAccessiblePopupMenu::focusChild() const
{
    QAction *active = Menu()->activeAction();
    // Goes through child() so that the caller gets the registered interface of that entry.
    return active ? child(int(Menu()->actions().indexOf(active))) : nullptr;
}

QString TAccessiblePopupMenu::text(QAccessible::Text aText) const
{
    if (aText == QAccessible::Name)
        return GivenOr(widget(), aText, SpokenText(Menu()->title()));
    return QAccessibleWidget::text(aText);
}

// --- popup menu entry -----------------------------------------------------------

TAccessiblePopupMenuItem::TAccessiblePopupMenuItem(TBRVPopupMenu *aMenu, QAction *aAction)
    : FMenu(aMenu)
    , FAction(aAction)
{ }

bool TAccessiblePopupMenuItem::isValid() const
{
    // Either object can be deleted while a tool still holds this interface. The guarded pointers
    // then turn null, and the queries below must allow for that.
    return FMenu && FAction;
}

QObject *TAccessiblePopupMenuItem::object() const
{
    return FAction;
}

QWindow *TAccessiblePopupMenuItem::window() const
{
    // Null as well until the menu has been given a native window.
    return FMenu ? FMenu->windowHandle() : nullptr;
}

QAccessibleInterface *TAccessiblePopupMenuItem::parent() const
{
    return FMenu ? QAccessible::queryAccessibleInterface(FMenu.data()) : nullptr;
}

bool TAccessiblePopupMenuItem::IsSeparator() const
{
    // False once the action is gone, so role() then answers MenuItem.
    return FAction && FAction->isSeparator();
}

QString TAccessiblePopupMenuItem::text(QAccessible::Text aText) const
{
    if (!isValid() || IsSeparator())
        return {};
    switch (aText) {
    case QAccessible::Name:
        return SpokenText(FAction->text());
    case QAccessible::Description:
        // The hint line under the caption.
        return FMenu->HasHint(FAction) ? FAction->statusTip().trimmed() : QString();
    case QAccessible::Accelerator:
        return FAction->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

QRect TAccessiblePopupMenuItem::rect() const
{
    if (!isValid() || !FMenu->isVisible())
        return {};
    const QRect local = FMenu->actionGeometry(FAction);
    // The menu gives local geometry and callers want the screen: an entry at (2, 24) in a menu at
    // (500, 300) is reported at (502, 324), with its size unchanged.
    return {FMenu->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::Role TAccessiblePopupMenuItem::role() const
{
    return IsSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State TAccessiblePopupMenuItem::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        // Nothing else can be read without both objects, so this flag is the whole answer.
        state.invalid = true;
        return state;
    }
    state.invisible = !FMenu->isVisible() || !FAction->isVisible();
    state.offscreen = state.invisible;
    state.disabled = !FAction->isEnabled();
    // Depends on the disabled flag set one line above, so keep that order.
    state.focusable = !IsSeparator() && !state.disabled;
    // A menu moves its active entry by mouse and keyboard alike, so one test serves both flags.
    state.focused = state.hotTracked = FMenu->activeAction() == FAction;
    state.checkable = FAction->isCheckable();
    state.checked = FAction->isChecked();
    return state;
}

void *TAccessiblePopupMenuItem::interface_cast(QAccessible::InterfaceType aType)
{
    // The action interface is the second base and may lie at another address than this. The cast
    // adjusts the pointer before it turns into void*, where the type is lost.
    return aType == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
}

QStringList TAccessiblePopupMenuItem::actionNames() const
{
    // The one test for what can be pressed; doAction asks this list and adds no rules of its own.
    if (!isValid() || IsSeparator() || !FAction->isEnabled() || !FAction->isVisible())
        return {};
    return {pressAction()};
}

void TAccessiblePopupMenuItem::doAction(const QString &aAction)
{
    // Turns away unknown names as well as separators, disabled or hidden entries and entries whose
    // menu is gone.
    if (!actionNames().contains(aAction))
        return;
    // As a click: the menu goes first, so that a dialog the entry opens is not
    // held under an open popup, and the caller over the bus is not held by it.
    PressLater(FMenu, [menu = FMenu, action = FAction] {
        // Tested again because the event loop ran in between, and the entry may have been deleted
        // or disabled meanwhile.
        if (!menu || !action || !action->isEnabled())
            return;
        menu->hide();
        action->trigger();
    });
}

QStringList TAccessiblePopupMenuItem::keyBindingsForAction(const QString &aAction) const
{
    // Empty for separators and deleted entries too, so those report no keys.
    const QString accelerator = text(QAccessible::Accelerator);
    if (aAction != pressAction() || accelerator.isEmpty())
        return {};
    return {accelerator};
}

// --- application ------------------------------------------------------------------

int TAccessibleApplication::childCount() const
{
    // The menus are counted at the moment of the call, so the number changes as they open and
    // close.
    return QAccessibleApplication::childCount() + int(openPopupMenus().size());
}

QAccessibleInterface *TAccessibleApplication::child(int aIndex) const
{
    // With two windows and one open menu, indexes 0 and 1 are windows and index 2 is menu 0; index
    // 3 finds no menu and gives null.
    const int windows = QAccessibleApplication::childCount();
    if (aIndex < windows)
        return QAccessibleApplication::child(aIndex);
    QMenu *menu = openPopupMenus().value(aIndex - windows);
    return menu ? QAccessible::queryAccessibleInterface(menu) : nullptr;
}

int TAccessibleApplication::indexOfChild(const QAccessibleInterface *aChild) const
{
    const int index = QAccessibleApplication::indexOfChild(aChild);
    // Found among the toolkit's windows, or nothing to look for; only the rest can be a popup
    // menu.
    if (index >= 0 || !aChild)
        return index;
    const qsizetype popup = openPopupMenus().indexOf(qobject_cast<QMenu *>(aChild->object()));
    // The reverse of child(): menu 0 behind two windows gives 2. An object that is no menu casts
    // to null, is not found and gives -1.
    return popup < 0 ? -1 : QAccessibleApplication::childCount() + int(popup);
}
