/*
 * Presents the tile menu, its entries, its close button and the tool bar's buttons to screen
 * readers and other assistive tools through Qt's accessibility interfaces. Each class wraps one
 * widget and reads role, name, state and actions from it at the moment of the call. The menu
 * numbers its children with the close button first and the entries behind it, and childCount,
 * child and indexOfChild all rest on childWidget's numbering. A press asked for from outside goes
 * through pressLater to the widget's own click method.
 */
#include "controls/accessible/BRVAccessibleInterfaces.h"

#include "controls/accessible/BRVAccessible.h"
#include "controls/buttons/BRVTileMenuButton.h"
#include "controls/buttons/BRVToolButton.h"
#include "controls/menus/BRVTileMenu.h"
#include "controls/menus/BRVTileMenuItem.h"

using BRVAccessible::givenOr;
using BRVAccessible::pressLater;
using BRVAccessible::spokenText;

namespace {

// The close button shows a picture and has no caption to offer, so this text is handed to givenOr
// in its place.
const QString CloseMenuName = QStringLiteral("Menü schließen");

} // namespace

// --- tile menu ----------------------------------------------------------------

AccessibleTileMenu::AccessibleTileMenu(TBRVTileMenu *menu)
    : QAccessibleWidget(menu, QAccessible::PopupMenu)
{ }

QString AccessibleTileMenu::text(QAccessible::Text aText) const
{
    if (aText == QAccessible::Name)
        return givenOr(widget(), aText, static_cast<TBRVTileMenu *>(widget())->Caption());
    return QAccessibleWidget::text(aText);
}

int AccessibleTileMenu::childCount() const
{
    // The 1 stands for the close button: a menu with 5 entries reports 6 children.
    return 1 + static_cast<TBRVTileMenu *>(widget())->itemCount();
}

QWidget *AccessibleTileMenu::childWidget(int index) const
{
    auto *menu = static_cast<TBRVTileMenu *>(widget());
    // Entry n sits at index n + 1, behind the close button. With 5 entries, index 5 leads to
    // Item(4), while 6 and -1 give null.
    if (index == 0)
        return menu->closeButton();
    return index > 0 && index <= menu->itemCount() ? menu->Item(index - 1) : nullptr;
}

QAccessibleInterface *AccessibleTileMenu::child(int index) const
{
    QWidget *found = childWidget(index);
    // An index outside the row has no widget, and null tells the caller so.
    return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
}

int AccessibleTileMenu::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // Compares the widgets behind the interfaces and uses the same numbering as child(), so the
    // two stay inverse to each other. A change to the order belongs in childWidget alone.
    for (int index = 0; index < childCount(); ++index)
        if (childWidget(index) == child->object())
            return index;
    return -1;
}

AccessibleTileMenuItem::AccessibleTileMenuItem(TTileMenuItem *item)
    : QAccessibleWidget(item, QAccessible::MenuItem)
{ }

TTileMenuItem *AccessibleTileMenuItem::Item() const
{
    return static_cast<TTileMenuItem *>(widget());
}

QAccessible::Role AccessibleTileMenuItem::role() const
{
    // One class serves real entries and separators, so the role is read from the style at each
    // call; the role given to the constructor does not tell them apart.
    return Item()->ItemStyle() == tisSeparator ? QAccessible::Separator : QAccessible::MenuItem;
}

QString AccessibleTileMenuItem::text(QAccessible::Text aText) const
{
    // A separator is left without a name even if it carries a caption.
    if (aText == QAccessible::Name)
        return Item()->ItemStyle() == tisSeparator ? QString() : givenOr(widget(), aText, Item()->Caption());
    return QAccessibleWidget::text(aText);
}

QAccessible::State AccessibleTileMenuItem::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.hotTracked = Item()->mouseInside();
    return state;
}

QStringList AccessibleTileMenuItem::actionNames() const
{
    // A separator offers nothing at all, not even what the base class would list, such as taking
    // the focus.
    if (Item()->ItemStyle() == tisSeparator)
        return {};
    QStringList names = QAccessibleWidget::actionNames();
    // isVisible() is also false when a parent is hidden, so the entries of a closed menu offer no
    // press. doAction relies on this check.
    if (Item()->isVisible() && Item()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void AccessibleTileMenuItem::doAction(const QString &action)
{
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // Only an entry that could be clicked can be pressed: not a hidden menu's.
    if (actionNames().contains(action))
        pressLater(Item(), [item = Item()] { item->Click(); });
}

AccessibleTileMenuButton::AccessibleTileMenuButton(TTileMenuButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{ }

QString AccessibleTileMenuButton::text(QAccessible::Text aText) const
{
    if (aText == QAccessible::Name)
        return givenOr(widget(), aText, CloseMenuName);
    return QAccessibleWidget::text(aText);
}

QAccessible::State AccessibleTileMenuButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Reports what setDowned stored; a mouse button held on the widget does not count here.
    state.pressed = static_cast<TTileMenuButton *>(widget())->Downed();
    return state;
}

QStringList AccessibleTileMenuButton::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isVisible() && widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void AccessibleTileMenuButton::doAction(const QString &action)
{
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // No check is needed before queueing: Click tests the enabled state and the parent's
    // visibility itself when it runs, so a press that has become impossible by then is dropped.
    auto *button = static_cast<TTileMenuButton *>(widget());
    pressLater(button, [button] { button->Click(); });
}

// --- tool bar -------------------------------------------------------------------

AccessibleToolButton::AccessibleToolButton(BRVToolButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{ }

BRVToolButton *AccessibleToolButton::Button() const
{
    return static_cast<BRVToolButton *>(widget());
}

QAccessible::Role AccessibleToolButton::role() const
{
    // Separators in the bar are BRVToolButton objects too, so only this flag tells the roles
    // apart.
    return Button()->IsSeparator() ? QAccessible::Separator : QAccessible::Button;
}

// Captions carry blanks on both sides to widen the button; a picture-only
// button is named by its hint, which then says nothing more as description.
QString AccessibleToolButton::text(QAccessible::Text aText) const
{
    const QString caption = spokenText(Button()->text());
    const QString hint = Button()->toolTip();
    switch (aText) {
    case QAccessible::Name:
        if (Button()->IsSeparator())
            return {};
        return givenOr(widget(), aText, caption.isEmpty() ? hint : caption);
    case QAccessible::Description:
        // A hint equal to the caption is left out as well, so that the same words are not read
        // twice. Caption "Start" with hint "Start the clock" gives both a name and a description.
        return givenOr(widget(), aText, caption.isEmpty() || hint == caption ? QString() : hint);
    default:
        return QAccessibleWidget::text(aText);
    }
}

QAccessible::State AccessibleToolButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    state.checkable = Button()->isCheckable();
    state.checked = Button()->isChecked();
    state.hotTracked = Button()->Hot();
    return state;
}

QStringList AccessibleToolButton::actionNames() const
{
    if (Button()->IsSeparator())
        return {};
    QStringList names = QAccessibleWidget::actionNames();
    if (Button()->isEnabled()) {
        // Each prepend goes to the front, so a checkable button ends up with press first, then
        // toggle, then the base class's actions.
        if (Button()->isCheckable())
            names.prepend(toggleAction());
        names.prepend(pressAction());
    }
    return names;
}

void AccessibleToolButton::doAction(const QString &action)
{
    // Press and toggle share the path below and both end in click(); other actions belong to the
    // base class.
    if (action != pressAction() && action != toggleAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // actionNames offers neither action in these two cases, but a caller may ask for one without
    // having read the list.
    if (Button()->IsSeparator() || !Button()->isEnabled())
        return;
    pressLater(Button(), [button = Button()] { button->click(); });
}
