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
void install();

// The interface for an own control, or none for any other object. The
// program itself gets one that also lists the own popup menus while they are
// open.
QAccessibleInterface *factory(const QString &className, QObject *object);

// A caption as it is spoken: "&" accelerators and the blanks that widen a
// button removed, a "#" line break read as a blank.
QString spokenText(const QString &caption);

// The name or description the window gave the control, which outranks the
// one the control makes up (own).
QString givenOr(const QWidget *widget, QAccessible::Text text, const QString &own);

// Runs a press once the caller over the bus has its answer, as a click posted
// by the window system would, so that a dialog or a slide the press starts
// does not hold the caller; nothing runs if context is gone by then.
void pressLater(QObject *context, std::function<void()> press);

} // namespace BRVAccessible
