#include "controls/WindowPlacing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace WindowPlacing {

QSize screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

WindowPlacement current(const QWidget &aWindow)
{
    WindowPlacement p;
    p.Maximized = aWindow.isMaximized();
    p.Left = aWindow.pos().x();
    p.Top = aWindow.pos().y();
    p.Width = aWindow.width();
    p.Height = aWindow.height();
    return p;
}

void apply(QWidget &aWindow, const WindowPlacement &aPlacement)
{
    aWindow.move(aPlacement.Left, aPlacement.Top);
    aWindow.resize(aPlacement.Width, aPlacement.Height);
    if (aPlacement.Maximized)
        aWindow.setWindowState(aWindow.windowState() | Qt::WindowMaximized);
}

void centreOnScreen(QWidget &aWindow)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        aWindow.move(screen->availableGeometry().center() - aWindow.rect().center());
}

} // namespace WindowPlacing
