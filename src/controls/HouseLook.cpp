#include "controls/HouseLook.h"

#include "controls/panels/VistaGradPanel.h"

#include <QPalette>
#include <QWidget>

namespace HouseLook {

QString css(QRgb rgb)
{
    return QColor::fromRgb(rgb).name(QColor::HexRgb).toUpper();
}

QFont font(int pixels, bool bold)
{
    QFont result(QStringLiteral("Roboto"));
    result.setPixelSize(pixels);
    result.setBold(bold);
    return result;
}

QFont pointFont(int points)
{
    return QFont(QStringLiteral("Roboto"), points);
}

QFont toolBarFont()
{
    return font(13);
}

QFont menuFont(int points)
{
    return QFont(QStringLiteral("Segoe UI"), points);
}

void paintBackground(QWidget *widget, QRgb back, QRgb text)
{
    widget->setAutoFillBackground(true);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, color(back));
    colours.setColor(QPalette::WindowText, color(text));
    widget->setPalette(colours);
}

void applyWindowLook(QWidget *widget, int fontPixels, QRgb back)
{
    paintBackground(widget, back);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Text, color(Text));
    colours.setColor(QPalette::ButtonText, color(Text));
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Button, Qt::white);
    widget->setPalette(colours);
    widget->setFont(font(fontPixels));
}

void flatBand(TVistaGradPanel *panel, int height, int fontPixels)
{
    panel->setFixedHeight(height);
    panel->setGradStyle(gsDEFAULT);
    panel->StartColor = tcolor(WindowBack);
    panel->EndColor = tcolor(WindowBack);
    panel->LineColor = tcolor(Line);
    panel->setFont(font(fontPixels), color(Text));
}

} // namespace HouseLook
