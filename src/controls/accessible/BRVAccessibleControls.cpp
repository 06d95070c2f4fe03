/*
 * Gives buttons, check boxes, link labels, gradient panels and snap lines their accessible texts,
 * states and actions. Each interface wraps one widget and asks it afresh on every query, so no
 * caption or state is copied that could go stale. Names come from the control's own wording, which
 * givenOr replaces by one the window has set. Offered actions and their execution belong together:
 * what actionNames adds to the base class's list, doAction must recognise and turn into a posted
 * click, while other actions go on to QAccessibleWidget.
 */
#include "controls/accessible/BRVAccessibleInterfaces.h"

#include "controls/accessible/BRVAccessible.h"
#include "controls/buttons/BRVLinkLabel.h"
#include "controls/buttons/VistaQuadButton.h"
#include "controls/buttons/VistaQuadCheckBox.h"
#include "controls/panels/BRVSnapLine.h"
#include "controls/panels/VistaGradPanel.h"

#include <QDateTime>

using BRVAccessible::givenOr;
using BRVAccessible::pressLater;
using BRVAccessible::spokenText;

namespace {

// The press action first, while the control can be pressed at all.
QStringList withPress(const QWidget *widget, QStringList names, const QString &press)
{
    // A disabled widget gets the list back as the base class made it.
    if (widget->isEnabled())
        names.prepend(press);
    return names;
}

} // namespace

// --- quad button ----------------------------------------------------------------

AccessibleQuadButton::AccessibleQuadButton(TVistaQuadButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{ }

// The constructor accepts no other type, so widget() can be cast without a test at run time; Box,
// Label and Panel below rely on the same rule.
TVistaQuadButton *AccessibleQuadButton::Button() const
{
    return static_cast<TVistaQuadButton *>(widget());
}

// A picture button without caption is named by its hint.
QString AccessibleQuadButton::text(QAccessible::Text aText) const
{
    // Cleaned before the test for empty, so a caption of blanks or a lone "&" counts as none.
    const QString caption = spokenText(Button()->Caption());
    switch (aText) {
    case QAccessible::Name:
        return givenOr(widget(), aText, caption.isEmpty() ? Button()->toolTip() : caption);
    case QAccessible::Description:
        // The hint is used once: with the caption "&Print" and the hint "Prints the page", the
        // name is "Print" and the hint the description; without a caption the hint is the name
        // already and the description stays empty.
        return givenOr(widget(), aText, caption.isEmpty() ? QString() : Button()->toolTip());
    default:
        return QAccessibleWidget::text(aText);
    }
}

QAccessible::State AccessibleQuadButton::state() const
{
    // The base class fills in what holds for any widget, such as disabled, invisible or focused;
    // only the button's own flags are added.
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->Downed();
    state.defaultButton = Button()->Default();
    return state;
}

QStringList AccessibleQuadButton::actionNames() const
{
    return withPress(widget(), QAccessibleWidget::actionNames(), pressAction());
}

void AccessibleQuadButton::doAction(const QString &action)
{
    // The posted call holds the button and not this interface. The button is also the context of
    // the timer, so the call is dropped if the button goes first.
    if (action == pressAction())
        pressLater(Button(), [button = Button()] { button->Click(); });
    else
        QAccessibleWidget::doAction(action);
}

// --- quad check box ---------------------------------------------------------------

AccessibleQuadCheckBox::AccessibleQuadCheckBox(TVistaQuadCheckBox *box)
    : QAccessibleWidget(box, QAccessible::CheckBox)
{ }

TVistaQuadCheckBox *AccessibleQuadCheckBox::Box() const
{
    return static_cast<TVistaQuadCheckBox *>(widget());
}

QAccessible::Role AccessibleQuadCheckBox::role() const
{
    // Read on each query, so the role follows RadioCheck even if it changes after the interface
    // was made; the role given to the constructor is not used for the answer.
    return Box()->RadioCheck ? QAccessible::RadioButton : QAccessible::CheckBox;
}

QString AccessibleQuadCheckBox::text(QAccessible::Text aText) const
{
    // Only the name is special here; for the description the base class takes the widget's own or
    // else its tool tip.
    if (aText == QAccessible::Name)
        return givenOr(widget(), aText, spokenText(Box()->Caption()));
    return QAccessibleWidget::text(aText);
}

QAccessible::State AccessibleQuadCheckBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Without checkable, a client could not tell an unchecked box from a control that has no check
    // mark.
    state.checkable = true;
    state.checked = Box()->Checked();
    return state;
}

QStringList AccessibleQuadCheckBox::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Press and toggle are two names for one effect: doAction answers both with the same Click.
    if (widget()->isEnabled())
        names = QStringList {pressAction(), toggleAction()} + names;
    return names;
}

void AccessibleQuadCheckBox::doAction(const QString &action)
{
    if (action == pressAction() || action == toggleAction())
        pressLater(Box(), [box = Box()] { box->Click(); });
    else
        QAccessibleWidget::doAction(action);
}

// --- link labels --------------------------------------------------------------------

AccessibleLinkLabel::AccessibleLinkLabel(TBRVLinkLabel *label)
    : QAccessibleWidget(label, QAccessible::Link)
{ }

TBRVLinkLabel *AccessibleLinkLabel::Label() const
{
    return static_cast<TBRVLinkLabel *>(widget());
}

QString AccessibleLinkLabel::text(QAccessible::Text aText) const
{
    switch (aText) {
    case QAccessible::Name:
        return givenOr(widget(), aText, spokenText(Label()->text()));
    case QAccessible::Description:
        return givenOr(widget(), aText, Label()->target());
    default:
        return QAccessibleWidget::text(aText);
    }
}

QAccessible::State AccessibleLinkLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    state.hotTracked = Label()->Over();
    return state;
}

QStringList AccessibleLinkLabel::actionNames() const
{
    return withPress(widget(), QAccessibleWidget::actionNames(), pressAction());
}

void AccessibleLinkLabel::doAction(const QString &action)
{
    // Tested again because a client can send the action without reading actionNames first. A press
    // on a disabled label falls through to the base class, which does nothing for a disabled
    // widget.
    if (action == pressAction() && widget()->isEnabled())
        pressLater(Label(), [label = Label()] { label->Click(); });
    else
        QAccessibleWidget::doAction(action);
}

// --- gradient panel -----------------------------------------------------------------

AccessibleGradPanel::AccessibleGradPanel(TVistaGradPanel *panel)
    : QAccessibleWidget(panel, QAccessible::StaticText)
{ }

TVistaGradPanel *AccessibleGradPanel::Panel() const
{
    return static_cast<TVistaGradPanel *>(widget());
}

QString AccessibleGradPanel::text(QAccessible::Text aText) const
{
    switch (aText) {
    case QAccessible::Name:
        // Only the outer blanks go; unlike the button captions, "&" and "#" stay in the text.
        return givenOr(widget(), aText, Panel()->Caption().trimmed());
    case QAccessible::Description:
        // Built for the moment of the query, so it does not depend on when the panel was last
        // repainted.
        return givenOr(widget(), aText, Panel()->BuildDateText(QDateTime::currentDateTime()).trimmed());
    default:
        return QAccessibleWidget::text(aText);
    }
}

QStringList AccessibleGradPanel::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // withPress would offer the press on every enabled panel, even one that is a mere label; here
    // a click handler decides, and the panel has to be visible.
    if (Panel()->hasClickHandler() && Panel()->isVisible())
        names.prepend(pressAction());
    return names;
}

void AccessibleGradPanel::doAction(const QString &action)
{
    // Without a handler the press goes to the base class instead of posting a click nobody
    // receives.
    if (action == pressAction() && Panel()->hasClickHandler())
        pressLater(Panel(), [panel = Panel()] { panel->Click(); });
    else
        QAccessibleWidget::doAction(action);
}

// --- snap line ------------------------------------------------------------------------

AccessibleSnapLine::AccessibleSnapLine(TBRVSnapLine *line)
    : QAccessibleWidget(line, QAccessible::Button)
{ }

// The hint says what the next click does ("Thumbnails einblenden").
QString AccessibleSnapLine::text(QAccessible::Text aText) const
{
    auto *line = static_cast<TBRVSnapLine *>(widget());
    // The name changes with IsSnapped, so a client that kept an earlier one has to ask again after
    // a click.
    if (aText == QAccessible::Name)
        return givenOr(widget(), aText, line->IsSnapped ? line->SnappedHint : line->UnSnappedHint);
    // The base class would fall back to the tool tip; the empty text leaves only a description set
    // by the window.
    if (aText == QAccessible::Description)
        return givenOr(widget(), aText, QString());
    return QAccessibleWidget::text(aText);
}

QStringList AccessibleSnapLine::actionNames() const
{
    return withPress(widget(), QAccessibleWidget::actionNames(), pressAction());
}

void AccessibleSnapLine::doAction(const QString &action)
{
    auto *line = static_cast<TBRVSnapLine *>(widget());
    // Enabled is tested when the action arrives, not again when the posted click runs.
    if (action == pressAction() && line->isEnabled())
        pressLater(line, [line] { line->DoClick(); });
    else
        QAccessibleWidget::doAction(action);
}
