/*
 * Connects Qt's style calls to the menu's own measuring and painting. Each override first checks
 * that the widget is a TBRVPopupMenu and otherwise passes the call to the Fusion base style. Sizes
 * and item drawing are delegated to the menu, using the action it remembered in initStyleOption;
 * panel, margins and metrics are settled here.
 */
#include "controls/menus/BRVPopupMenuStyle.h"

#include "controls/menus/BRVPopupMenu.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

using BRVGraphics::toQColor;

// QProxyStyle takes ownership of the created base style. Naming Fusion makes whatever isn't
// overridden look alike on every platform.
BRVPopupMenuStyle::BRVPopupMenuStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{ }

void BRVPopupMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    const auto *menu = qobject_cast<const TBRVPopupMenu *>(widget);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!menu || !item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Separators carry no text, so they are told apart before the remembered action is used.
    switch (element) {
    case CE_MenuItem:
        if (item->menuItemType == QStyleOptionMenuItem::Separator)
            menu->drawSeparator(*painter, item->rect);
        else
            menu->drawItem(*painter, *item, menu->styledAction());
        return;
    // Filled here and not passed on, so that Fusion doesn't paint these areas in its own colours.
    case CE_MenuEmptyArea:
    case CE_MenuHMargin:
    case CE_MenuVMargin:
        painter->fillRect(item->rect, toQColor(menu->Colors().ItemBackColor));
        return;
    // Other menu elements, such as the scroll arrows, stay with Fusion.
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void BRVPopupMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                      const QWidget *widget) const
{
    const auto *menu = qobject_cast<const TBRVPopupMenu *>(widget);
    if (menu && (element == PE_PanelMenu || element == PE_FrameMenu)) {
        // The icon column and its line run through the margins above and below the items.
        const TMenuColors &colours = menu->Colors();
        const QRect area = option->rect;
        painter->fillRect(area, toQColor(colours.ItemBackColor));
        // The width is the distance to x 26, so the column ends where GutterRight in
        // BRVPopupMenu.cpp places the line, wherever area starts.
        painter->fillRect(QRect(area.left(), area.top(), 26 - area.left(), area.height()),
                          toQColor(colours.GutterColor));
        painter->setPen(toQColor(colours.LineColor));
        painter->drawLine(26, area.top(), 26, area.bottom());
        // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
        // height; the adjustment keeps the right and bottom edges inside area.
        painter->drawRect(area.adjusted(0, 0, -1, -1));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QSize BRVPopupMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                          const QWidget *widget) const
{
    const auto *menu = qobject_cast<const TBRVPopupMenu *>(widget);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    // For the menu's items the size Qt worked out is ignored, since it knows nothing of the hint
    // line.
    if (type != CT_MenuItem || !menu || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return TBRVPopupMenu::measureSeparator();
    return menu->measureItem(menu->styledAction());
}

int BRVPopupMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // These values fit the painting above: one pixel for the frame, and no side margin, so that
    // items reach from edge to edge and the highlight spans the full row.
    if (qobject_cast<const TBRVPopupMenu *>(widget)) {
        switch (metric) {
        case PM_MenuPanelWidth:
            return 1;
        case PM_MenuHMargin:
            return 0;
        case PM_MenuVMargin:
            return 2;
        default:
            break;
        }
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}
