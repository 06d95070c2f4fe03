#include "data/TBusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

TBusyCursor::TBusyCursor()
{
    // Without a GUI application (command-line tools) there is no cursor to change.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        FShown = true;
    }
}

TBusyCursor::~TBusyCursor()
{
    if (FShown)
        QGuiApplication::restoreOverrideCursor();
}
