/*
 * Declares a proxy style that steps into four of the queries Qt makes while a widget is measured
 * and painted; as a QProxyStyle, it leaves every style call it does not override to the base
 * style.
 */
#pragma once

#include <QProxyStyle>

// Hands the measuring and drawing of a TBRVPopupMenu's items to the menu.
class BRVPopupMenuStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    BRVPopupMenuStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
};
