/*
 * Reads, restores and centres a window's place through Qt, with the primary screen as the
 * reference.
 */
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

WindowPlacement current(const QWidget &window)
{
    WindowPlacement p;
    p.maximized = window.isMaximized();
    p.left = window.pos().x();
    p.top = window.pos().y();
    p.Width = window.width();
    p.Height = window.height();
    return p;
}

void apply(QWidget &window, const WindowPlacement &placement)
{
    // Place and size go in before maximising, so that the window has a normal geometry to return
    // to.
    window.move(placement.left, placement.top);
    window.resize(placement.Width, placement.Height);
    if (placement.maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void centreOnScreen(QWidget &window)
{
    // Subtracting the window's own centre gives its top left corner: a 1920×1040 area at 0,0 and
    // an 800×600 window give (959,519) - (399,299) = (560,220).
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace WindowPlacing
