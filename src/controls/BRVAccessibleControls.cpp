/*
 * Tells assistive tools what the buttons, check boxes, link labels, gradient panels and snap lines
 * are called, what state they are in and what can be done with them. Each interface reads its
 * control afresh on every query and keeps no copy, so there is nothing to update when a control
 * changes. Names go through GivenOr, so a name set by the window wins. A press goes through
 * PressLater and ends in the control's own click method, while requests not handled here fall to
 * QAccessibleWidget.
 */
#include "controls/BRVAccessibleInterfaces.h"

#include "controls/BRVAccessible.h"
#include "controls/BRVLinkLabel.h"
#include "controls/BRVSnapLine.h"
#include "controls/VistaGradPanel.h"
#include "controls/VistaQuadButton.h"
#include "controls/VistaQuadCheckBox.h"

#include <QDateTime>

using BRVAccessible::GivenOr;
using BRVAccessible::PressLater;
using BRVAccessible::SpokenText;

namespace {

// The press action first, while the control can be pressed at all.
QStringList withPress(const QWidget *aWidget, QStringList aNames, const QString &aPress)
{
    // A disabled control keeps only what the toolkit lists for it. The list is taken by value, so
    // the caller's is not touched.
    if (aWidget->isEnabled())
        aNames.prepend(aPress);
    return aNames;
}

} // namespace

// --- quad button ----------------------------------------------------------------

TAccessibleQuadButton::TAccessibleQuadButton(TVistaQuadButton *aButton)
    : QAccessibleWidget(aButton, QAccessible::Button)
{ }

TVistaQuadButton *TAccessibleQuadButton::Button() const
{
    // The constructor accepts nothing but this class, so the cast needs no check.
    return static_cast<TVistaQuadButton *>(widget());
}

// A picture button without caption is named by its hint.
QString TAccessibleQuadButton::text(QAccessible::Text aText) const
{
    // Judged after clean-up, so a caption of blanks or a lone "&" counts as empty and the hint
    // takes its place.
    const QString caption = SpokenText(Button()->Caption());
    switch (aText) {
    case QAccessible::Name:
        return GivenOr(widget(), aText, caption.isEmpty() ? Button()->toolTip() : caption);
    case QAccessible::Description:
        // With caption "&Print" and hint "Prints the page" the name is "Print" and the hint the
        // description. Without a caption the hint is already the name, and an empty text here
        // keeps it from being spoken twice.
        return GivenOr(widget(), aText, caption.isEmpty() ? QString() : Button()->toolTip());
    default:
        return QAccessibleWidget::text(aText);
    }
}

QAccessible::State TAccessibleQuadButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The toolkit's generic widget state knows neither of these two, so they are added on top of
    // it.
    state.pressed = Button()->Downed();
    state.defaultButton = Button()->Default();
    return state;
}

QStringList TAccessibleQuadButton::actionNames() const
{
    return withPress(widget(), QAccessibleWidget::actionNames(), pressAction());
}

void TAccessibleQuadButton::doAction(const QString &aAction)
{
    // Returns before the click has happened; a caller that reads the state at once may still see
    // the old one.
    if (aAction == pressAction())
        PressLater(Button(), [button = Button()] { button->Click(); });
    else
        QAccessibleWidget::doAction(aAction);
}

// --- quad check box ---------------------------------------------------------------

TAccessibleQuadCheckBox::TAccessibleQuadCheckBox(TVistaQuadCheckBox *aBox)
    : QAccessibleWidget(aBox, QAccessible::CheckBox)
{ }

TVistaQuadCheckBox *TAccessibleQuadCheckBox::Box() const
{
    return static_cast<TVistaQuadCheckBox *>(widget());
}

QAccessible::Role TAccessibleQuadCheckBox::role() const
{
    // Asked on each query and not fixed in the constructor, so the role follows RadioCheck if that
    // changes later.
    return Box()->RadioCheck ? QAccessible::RadioButton : QAccessible::CheckBox;
}

QString TAccessibleQuadCheckBox::text(QAccessible::Text aText) const
{
    if (aText == QAccessible::Name)
        return GivenOr(widget(), aText, SpokenText(Box()->Caption()));
    return QAccessibleWidget::text(aText);
}

QAccessible::State TAccessibleQuadCheckBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Set even while the box is disabled, so that its check mark is still announced.
    state.checkable = true;
    state.checked = Box()->Checked();
    return state;
}

QStringList TAccessibleQuadCheckBox::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Press comes first, then toggle, then what the toolkit offers, such as taking the focus.
    if (widget()->isEnabled())
        names = QStringList {pressAction(), toggleAction()} + names;
    return names;
}

void TAccessibleQuadCheckBox::doAction(const QString &aAction)
{
    // Both names lead to the same click, so what a click does to a radio button or a check box is
    // decided in the control alone.
    if (aAction == pressAction() || aAction == toggleAction())
        PressLater(Box(), [box = Box()] { box->Click(); });
    else
        QAccessibleWidget::doAction(aAction);
}

// --- link labels --------------------------------------------------------------------

TAccessibleLinkLabel::TAccessibleLinkLabel(TBRVLinkLabel *aLabel)
    : QAccessibleWidget(aLabel, QAccessible::Link)
{ }

TBRVLinkLabel *TAccessibleLinkLabel::Label() const
{
    return static_cast<TBRVLinkLabel *>(widget());
}

QString TAccessibleLinkLabel::text(QAccessible::Text aText) const
{
    switch (aText) {
    case QAccessible::Name:
        return GivenOr(widget(), aText, SpokenText(Label()->text()));
    case QAccessible::Description:
        // The link's target is read out as description, unless the window gave one.
        return GivenOr(widget(), aText, Label()->Target());
    default:
        return QAccessibleWidget::text(aText);
    }
}

QAccessible::State TAccessibleLinkLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    state.hotTracked = Label()->Over();
    return state;
}

QStringList TAccessibleLinkLabel::actionNames() const
{
    return withPress(widget(), QAccessibleWidget::actionNames(), pressAction());
}

void TAccessibleLinkLabel::doAction(const QString &aAction)
{
    // A press on a disabled link goes on to the base class, which does nothing for a disabled
    // widget.
    if (aAction == pressAction() && widget()->isEnabled())
        PressLater(Label(), [label = Label()] { label->Click(); });
    else
        QAccessibleWidget::doAction(aAction);
}

// --- gradient panel -----------------------------------------------------------------

TAccessibleGradPanel::TAccessibleGradPanel(TVistaGradPanel *aPanel)
    : QAccessibleWidget(aPanel, QAccessible::StaticText)
{ }

TVistaGradPanel *TAccessibleGradPanel::Panel() const
{
    return static_cast<TVistaGradPanel *>(widget());
}

QString TAccessibleGradPanel::text(QAccessible::Text aText) const
{
    switch (aText) {
    case QAccessible::Name:
        // Only trimmed and not run through SpokenText, so "&" and "#" in a panel's caption are
        // kept as they are.
        return GivenOr(widget(), aText, Panel()->Caption().trimmed());
    case QAccessible::Description:
        // Built for the moment of the query, so two queries may give different texts.
        return GivenOr(widget(), aText, Panel()->BuildDateText(QDateTime::currentDateTime()).trimmed());
    default:
        return QAccessibleWidget::text(aText);
    }
}

QStringList TAccessibleGradPanel::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // A panel without a handler is plain text to the user, so it offers no press.
    if (Panel()->HasClickHandler() && Panel()->isVisible())
        names.prepend(pressAction());
    return names;
}

void TAccessibleGradPanel::doAction(const QString &aAction)
{
    if (aAction == pressAction() && Panel()->HasClickHandler())
        PressLater(Panel(), [panel = Panel()] { panel->Click(); });
    else
        QAccessibleWidget::doAction(aAction);
}

// --- snap line ------------------------------------------------------------------------

TAccessibleSnapLine::TAccessibleSnapLine(TBRVSnapLine *aLine)
    : QAccessibleWidget(aLine, QAccessible::Button)
{ }

// The hint says what the next click does ("Thumbnails einblenden").
QString TAccessibleSnapLine::text(QAccessible::Text aText) const
{
    auto *line = static_cast<TBRVSnapLine *>(widget());
    // The hint is chosen by the present state, so the name changes each time the line folds or
    // unfolds.
    if (aText == QAccessible::Name)
        return GivenOr(widget(), aText, line->IsSnapped ? line->SnappedHint : line->UnSnappedHint);
    // Answered here even when there is nothing to say, because the base class would fall back to
    // the tool tip.
    if (aText == QAccessible::Description)
        return GivenOr(widget(), aText, QString());
    return QAccessibleWidget::text(aText);
}

QStringList TAccessibleSnapLine::actionNames() const
{
    return withPress(widget(), QAccessibleWidget::actionNames(), pressAction());
}

void TAccessibleSnapLine::doAction(const QString &aAction)
{
    auto *line = static_cast<TBRVSnapLine *>(widget());
    // The line is both timer context and target, so the click is dropped if the line is destroyed
    // first.
    if (aAction == pressAction() && line->isEnabled())
        PressLater(line, [line] { line->DoClick(); });
    else
        QAccessibleWidget::doAction(aAction);
}
