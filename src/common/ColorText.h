#pragma once

#include <QColor>
#include <QString>

#include <optional>

// A colour value as the program stores it: 0x00BBGGRR, red in the lowest byte.
using ColorValue = quint32;

// The stored text of a colour: one of the twenty colour names, else "$" and
// eight upper-case hexadecimal digits.
QString ColorToText(ColorValue aColor);

// Reads a colour name (also the names of system colours), or an integer in
// decimal, "$" or "0x" hexadecimal. Anything else gives no colour.
std::optional<ColorValue> TextToColor(const QString &aText);

// A project without a readable colour is drawn in this one (red 0, green 128, blue 255).
inline constexpr ColorValue DefaultProjektFarbe = 0xFF8000;

inline QColor ToQColor(ColorValue aColor)
{
    return QColor(int(aColor & 0xFF), int((aColor >> 8) & 0xFF), int((aColor >> 16) & 0xFF));
}

inline ColorValue FromQColor(const QColor &aColor)
{
    return ColorValue(aColor.red()) | (ColorValue(aColor.green()) << 8) | (ColorValue(aColor.blue()) << 16);
}

// The colour of a project from its stored text: a blank text or one that does
// not read as a colour gives the default project colour.
inline QColor ProjektFarbe(const QString &aStored)
{
    const std::optional<ColorValue> colour = aStored.trimmed().isEmpty() ? std::nullopt : TextToColor(aStored);
    return ToQColor(colour.value_or(DefaultProjektFarbe));
}
