#pragma once

#include <QColor>
#include <QString>

#include <optional>

// A colour value as the program stores it: 0x00BBGGRR, red in the lowest byte.
using TColor = quint32;

// The stored text of a colour: one of the twenty colour names, else "$" and
// eight upper-case hexadecimal digits.
QString ColorToText(TColor aColor);

// Reads a colour name (also the names of system colours), or an integer in
// decimal, "$" or "0x" hexadecimal. Anything else gives no colour.
std::optional<TColor> TextToColor(const QString &aText);

// A project without a readable colour is drawn in this one (red 0, green 128, blue 255).
inline constexpr TColor DefaultProjektFarbe = 0xFF8000;

inline QColor ToQColor(TColor aColor)
{
    return QColor(int(aColor & 0xFF), int((aColor >> 8) & 0xFF), int((aColor >> 16) & 0xFF));
}

inline TColor FromQColor(const QColor &aColor)
{
    return TColor(aColor.red()) | (TColor(aColor.green()) << 8) | (TColor(aColor.blue()) << 16);
}

// The colour of a project from its stored text: a blank text or one that does
// not read as a colour gives the default project colour.
inline QColor ProjektFarbe(const QString &aStored)
{
    const std::optional<TColor> colour = aStored.trimmed().isEmpty() ? std::nullopt : TextToColor(aStored);
    return ToQColor(colour.value_or(DefaultProjektFarbe));
}
