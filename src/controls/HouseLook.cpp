/*
 * Supplies the program's colours and fonts and applies them to widgets through their palettes.
 * applyWindowLook builds on paintBackground and adds the field and button colours and the font;
 * flatBand sets up a gradient panel through its own colour members instead.
 */
#include "controls/HouseLook.h"

#include "controls/menus/BRVMenuDesigner.h"
#include "controls/panels/VistaGradPanel.h"

#include <QPalette>
#include <QWidget>

namespace HouseLook {

TMenuColors menuColors()
{
    TMenuColors colours;
    colours.GutterColor = 0xEFEFEF;
    colours.LineColor = 0xC6C7C6;
    colours.ItemBackColor = 0xFFFBFF;
    colours.ItemFontColor = 0x6E1500;
    colours.ItemHintColor = 0x4F4D4C;
    colours.ItemFontDisabled = 0x8D8D8D;
    colours.ItemHoverColor1 = 0xE8FDFF;
    colours.ItemHoverColor2 = 0x95E3FF;
    colours.ItemHoverColor3 = 0x4CD8FF;
    colours.ItemHoverColor4 = 0x9DE6FF;
    colours.ItemHoverFrame = 0x89BBCE;
    colours.ItemDownColor1 = 0x72B1FB;
    colours.ItemDownColor2 = 0x4085EC;
    colours.ItemDownColor3 = 0x0B5AE1;
    colours.ItemDownColor4 = 0x4C9FFC;
    colours.ItemDownFrame = 0x44657A;
    colours.CheckedFrame = 0x3695F2;
    colours.CheckedColor = 0x99E9FD;
    colours.CheckedArrow = 0x7A3330;
    colours.ToolBarBackColor = 0xFFDBBF;
    colours.ToolBarFrame = 0xDEAE6A;
    return colours;
}

QString css(QRgb rgb)
{
    // The alpha part of rgb is ignored and the digits come out in upper case: 0x1663A7 gives
    // "#1663A7".
    return QColor::fromRgb(rgb).name(QColor::HexRgb).toUpper();
}

QFont font(int pixels, bool bold)
{
    QFont result(QStringLiteral("Roboto"));
    // A pixel size stays the same at any dots per inch, whereas the point sizes of pointFont and
    // menuFont grow with it.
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
    // Without this a child widget would not fill itself with its Window colour and its parent
    // would show through.
    widget->setAutoFillBackground(true);
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, color(back));
    colours.setColor(QPalette::WindowText, color(text));
    widget->setPalette(colours);
}

void applyWindowLook(QWidget *widget, int fontPixels, QRgb back)
{
    paintBackground(widget, back);
    // Read again after paintBackground, so that setting the palette below keeps the background and
    // text colour just given.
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
    // Start and end colour are equal, so the gradient shows as one flat colour.
    panel->StartColor = tcolor(WindowBack);
    panel->EndColor = tcolor(WindowBack);
    panel->LineColor = tcolor(Line);
    panel->setFont(font(fontPixels), color(Text));
}

} // namespace HouseLook
