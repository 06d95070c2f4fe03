/*
 * Describes the tile menu, its entries and close button, and the tool bar's buttons to assistive
 * tools. Separators share a class with real entries, so role, name and actions each ask for the
 * separator case first. State comes from the toolkit's widget state with the control's own flags
 * laid over it. Presses are posted through PressLater and end in the control's click method; other
 * requests mostly go to QAccessibleWidget.
 */
#include "controls/BRVAccessibleInterfaces.h"

#include "controls/BRVAccessible.h"
#include "controls/BRVTileMenu.h"
#include "controls/BRVTileMenuButton.h"
#include "controls/BRVTileMenuItem.h"
#include "controls/BRVToolButton.h"

using BRVAccessible::GivenOr;
using BRVAccessible::PressLater;
using BRVAccessible::SpokenText;

namespace {

// Spoken for the close button unless the window gave that button an accessible name.
const QString CloseMenuName = QStringLiteral("Menü schließen");

} // namespace

// --- tile menu ----------------------------------------------------------------

TAccessibleTileMenu::TAccessibleTileMenu(TBRVTileMenu *aMenu)
    : QAccessibleWidget(aMenu, QAccessible::PopupMenu)
{ }

QString TAccessibleTileMenu::text(QAccessible::Text aText) const
{
    // The title is passed on as it stands, without SpokenText, so an "&" or "#" in it would be
    // read out.
    if (aText == QAccessible::Name)
        return GivenOr(widget(), aText, static_cast<TBRVTileMenu *>(widget())->Caption());
    return QAccessibleWidget::text(aText);
}

TAccessibleTileMenuItem::TAccessibleTileMenuItem(TTileMenuItem *aItem)
    : QAccessibleWidget(aItem, QAccessible::MenuItem)
{ }

TTileMenuItem *TAccessibleTileMenuItem::Item() const
{
    return static_cast<TTileMenuItem *>(widget());
}

QAccessible::Role TAccessibleTileMenuItem::role() const
{
    // Overrides the role given in the constructor, since one item class serves both entries and
    // dividing lines.
    return Item()->ItemStyle() == tisSeparator ? QAccessible::Separator : QAccessible::MenuItem;
}

QString TAccessibleTileMenuItem::text(QAccessible::Text aText) const
{
    // A separator stays nameless even if an accessible name was set on it, as GivenOr is not
    // reached.
    if (aText == QAccessible::Name)
        return Item()->ItemStyle() == tisSeparator ? QString() : GivenOr(widget(), aText, Item()->Caption());
    return QAccessibleWidget::text(aText);
}

QAccessible::State TAccessibleTileMenuItem::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The entry under the mouse is reported as hot, which is separate from having the keyboard
    // focus.
    state.hotTracked = Item()->MouseInside();
    return state;
}

QStringList TAccessibleTileMenuItem::actionNames() const
{
    // Leaves before the base class is asked, so a separator does not even offer to take the focus.
    if (Item()->ItemStyle() == tisSeparator)
        return {};
    QStringList names = QAccessibleWidget::actionNames();
    // doAction relies on this test as well: loosening it here also loosens what can be pressed.
    if (Item()->isVisible() && Item()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void TAccessibleTileMenuItem::doAction(const QString &aAction)
{
    // Requests such as taking the focus are the toolkit's and are run at once, not posted.
    if (aAction != pressAction()) {
        QAccessibleWidget::doAction(aAction);
        return;
    }
    // Only an entry that could be clicked can be pressed: not a hidden menu's.
    if (actionNames().contains(aAction))
        PressLater(Item(), [item = Item()] { item->Click(); });
}

TAccessibleTileMenuButton::TAccessibleTileMenuButton(TTileMenuButton *aButton)
    : QAccessibleWidget(aButton, QAccessible::Button)
{ }

QString TAccessibleTileMenuButton::text(QAccessible::Text aText) const
{
    if (aText == QAccessible::Name)
        return GivenOr(widget(), aText, CloseMenuName);
    return QAccessibleWidget::text(aText);
}

QAccessible::State TAccessibleTileMenuButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Downed() is the button's own flag, which the generic widget state cannot know.
    state.pressed = static_cast<TTileMenuButton *>(widget())->Downed();
    return state;
}

QStringList TAccessibleTileMenuButton::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // The button is offered for pressing only while it is on the screen and enabled.
    if (widget()->isVisible() && widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void TAccessibleTileMenuButton::doAction(const QString &aAction)
{
    if (aAction != pressAction()) {
        QAccessibleWidget::doAction(aAction);
        return;
    }
    // Taken into a local so that the posted call holds the button and not this interface, which
    // may be gone by then.
    auto *button = static_cast<TTileMenuButton *>(widget());
    PressLater(button, [button] { button->Click(); });
}

// --- tool bar -------------------------------------------------------------------

TAccessibleToolButton::TAccessibleToolButton(TBRVToolButton *aButton)
    : QAccessibleWidget(aButton, QAccessible::Button)
{ }

TBRVToolButton *TAccessibleToolButton::Button() const
{
    return static_cast<TBRVToolButton *>(widget());
}

QAccessible::Role TAccessibleToolButton::role() const
{
    // A separator on the bar is a tool button too, so only this query tells the two apart.
    return Button()->IsSeparator() ? QAccessible::Separator : QAccessible::Button;
}

// Captions carry blanks on both sides to widen the button; a picture-only
// button is named by its hint, which then says nothing more as description.
QString TAccessibleToolButton::text(QAccessible::Text aText) const
{
    // Cleaned before the comparison below: text "  Print  " becomes "Print", equals a hint
    // "Print", and the description stays empty instead of repeating the name.
    const QString caption = SpokenText(Button()->text());
    const QString hint = Button()->toolTip();
    switch (aText) {
    case QAccessible::Name:
        // Without this a separator with a tool tip would be announced by it.
        if (Button()->IsSeparator())
            return {};
        return GivenOr(widget(), aText, caption.isEmpty() ? hint : caption);
    case QAccessible::Description:
        return GivenOr(widget(), aText, caption.isEmpty() || hint == caption ? QString() : hint);
    default:
        return QAccessibleWidget::text(aText);
    }
}

QAccessible::State TAccessibleToolButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    // Both are passed on, so that a button which can be switched but is off differs from one that
    // cannot be switched.
    state.checkable = Button()->isCheckable();
    state.checked = Button()->isChecked();
    state.hotTracked = Button()->Hot();
    return state;
}

QStringList TAccessibleToolButton::actionNames() const
{
    if (Button()->IsSeparator())
        return {};
    QStringList names = QAccessibleWidget::actionNames();
    if (Button()->isEnabled()) {
        // Prepended before press is, so the final order is press, toggle, then the toolkit's
        // actions.
        if (Button()->isCheckable())
            names.prepend(toggleAction());
        names.prepend(pressAction());
    }
    return names;
}

void TAccessibleToolButton::doAction(const QString &aAction)
{
    if (aAction != pressAction() && aAction != toggleAction()) {
        QAccessibleWidget::doAction(aAction);
        return;
    }
    // The same conditions as in actionNames, tested again because a caller can send an action that
    // it read from an older list.
    if (Button()->IsSeparator() || !Button()->isEnabled())
        return;
    // Press and toggle share one click, so a toggle request also does whatever else a click on the
    // button does.
    PressLater(Button(), [button = Button()] { button->click(); });
}
