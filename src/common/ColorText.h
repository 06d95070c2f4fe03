#pragma once

#include <QColor>
#include <QString>

#include <optional>

// A colour value as the program stores it: 0x00BBGGRR, red in the lowest byte.
using ColorValue = quint32;

// The stored text of a colour: one of the twenty colour names, else "$" and
// eight upper-case hexadecimal digits.
QString ColorToText(ColorValue color);

// Reads a colour name (also the names of system colours), or an integer in
// decimal, "$" or "0x" hexadecimal. Anything else gives no colour.
std::optional<ColorValue> TextToColor(const QString &text);

// A project without a readable colour is drawn in this one (red 0, green 128, blue 255).
inline constexpr ColorValue DefaultProjektFarbe = 0xFF8000;

inline QColor ToQColor(ColorValue color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

inline ColorValue FromQColor(const QColor &color)
{
    return ColorValue(color.red()) | (ColorValue(color.green()) << 8) | (ColorValue(color.blue()) << 16);
}

// The colour of a project from its stored text: a blank text or one that does
// not read as a colour gives the default project colour.
inline QColor ProjektFarbe(const QString &stored)
{
    const std::optional<ColorValue> colour = stored.trimmed().isEmpty() ? std::nullopt : TextToColor(stored);
    return ToQColor(colour.value_or(DefaultProjektFarbe));
}
