#include "controls/HouseLook.h"

#include "controls/VistaGradPanel.h"

#include <QPalette>
#include <QWidget>

namespace HouseLook {

QString css(QRgb aRgb)
{
    return QColor::fromRgb(aRgb).name(QColor::HexRgb).toUpper();
}

QFont font(int aPixels, bool aBold)
{
    QFont result(QStringLiteral("Roboto"));
    result.setPixelSize(aPixels);
    result.setBold(aBold);
    return result;
}

QFont pointFont(int aPoints)
{
    return QFont(QStringLiteral("Roboto"), aPoints);
}

QFont menuFont(int aPoints)
{
    return QFont(QStringLiteral("Segoe UI"), aPoints);
}

void paintBackground(QWidget *aWidget, QRgb aBack, QRgb aText)
{
    aWidget->setAutoFillBackground(true);
    QPalette colours = aWidget->palette();
    colours.setColor(QPalette::Window, color(aBack));
    colours.setColor(QPalette::WindowText, color(aText));
    aWidget->setPalette(colours);
}

void applyWindowLook(QWidget *aWidget, int aFontPixels, QRgb aBack)
{
    paintBackground(aWidget, aBack);
    QPalette colours = aWidget->palette();
    colours.setColor(QPalette::Text, color(Text));
    colours.setColor(QPalette::ButtonText, color(Text));
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Button, Qt::white);
    aWidget->setPalette(colours);
    aWidget->setFont(font(aFontPixels));
}

void flatBand(TVistaGradPanel *aPanel, int aHeight, int aFontPixels)
{
    aPanel->setFixedHeight(aHeight);
    aPanel->setGradStyle(gsDEFAULT);
    aPanel->StartColor = tcolor(WindowBack);
    aPanel->EndColor = tcolor(WindowBack);
    aPanel->LineColor = tcolor(Line);
    aPanel->setFont(font(aFontPixels), color(Text));
}

} // namespace HouseLook
