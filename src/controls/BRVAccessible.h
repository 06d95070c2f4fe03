#pragma once

#include <QAccessible>

#include <functional>

class QObject;
class QString;
class QWidget;

// Role, name, state and actions of the own controls for screen readers and
// test tools on the desktop's accessibility bus.
namespace BRVAccessible {

// Installs the interfaces of the own controls; later calls do nothing. Call
// once the application object exists.
void Install();

// The interface for an own control, or none for any other object. The
// program itself gets one that also lists the own popup menus while they are
// open.
QAccessibleInterface *Factory(const QString &aClassName, QObject *aObject);

// A caption as it is spoken: "&" accelerators and the blanks that widen a
// button removed, a "#" line break read as a blank.
QString SpokenText(const QString &aCaption);

// The name or description the window gave the control, which outranks the
// one the control makes up (aOwn).
QString GivenOr(const QWidget *aWidget, QAccessible::Text aText, const QString &aOwn);

// Runs a press once the caller over the bus has its answer, as a click posted
// by the window system would, so that a dialog or a slide the press starts
// does not hold the caller; nothing runs if aContext is gone by then.
void PressLater(QObject *aContext, std::function<void()> aPress);

} // namespace BRVAccessible
