/*
 * Turns stored colour texts into 0x00BBGGRR values and back with two constant tables. Reading
 * tries the basic names, then the system names, then parseInteger, which can lead back to the
 * system table by index. Writing looks at the basic names alone, so a system colour that was read
 * goes out as a basic name or as digits.
 */
#include "common/ColorText.h"

#include "common/IntegerText.h"

#include <array>
#include <limits>
#include <utility>

namespace {

struct NamedColor {
    const char *name;
    ColorValue value;
};

// No value appears twice here, so the first match in ColorToText is the only one.
constexpr std::array<NamedColor, 20> NamedColors {{
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
}};

// System colours by their index, resolved to the values of a default desktop.
constexpr std::array<std::pair<const char *, ColorValue>, 24> SystemColors {{
    {"clScrollBar", 0xC8C8C8},     {"clBackground", 0x000000},
    {"clActiveCaption", 0xD1B499}, {"clInactiveCaption", 0xDBCDBF},
    {"clMenu", 0xF0F0F0},          {"clWindow", 0xFFFFFF},
    {"clWindowFrame", 0x646464},   {"clMenuText", 0x000000},
    {"clWindowText", 0x000000},    {"clCaptionText", 0x000000},
    {"clActiveBorder", 0xB4B4B4},  {"clInactiveBorder", 0xFCF7F4},
    {"clAppWorkSpace", 0xABABAB},  {"clHighlight", 0xD77800},
    {"clHighlightText", 0xFFFFFF}, {"clBtnFace", 0xF0F0F0},
    {"clBtnShadow", 0xA0A0A0},     {"clGrayText", 0x6D6D6D},
    {"clBtnText", 0x000000},       {"clInactiveCaptionText", 0x000000},
    {"clBtnHighlight", 0xFFFFFF},  {"cl3DDkShadow", 0x696969},
    {"cl3DLight", 0xE3E3E3},       {"clInfoText", 0x000000},
}};

std::optional<ColorValue> parseInteger(const QString &text)
{
    const std::optional<qlonglong> value = ReadIntegerText(text);
    // The range covers the signed and the unsigned writing of the same 32 bits: -2147483643 and
    // 0x80000005 both reach index 5, clWindow.
    if (!value || *value < std::numeric_limits<qint32>::min() || *value > 0xFFFFFFFFLL)
        return std::nullopt;
    const auto bits = ColorValue(quint32(*value));
    // A system colour stored as a number: 0x80000000 or 0xFF000000 plus its index.
    if ((bits & 0xFF000000) == 0x80000000 || (bits & 0xFF000000) == 0xFF000000) {
        // The lowest byte alone is the index; an index of 24 or more gives no colour.
        const auto index = size_t(bits & 0xFF);
        if (index < SystemColors.size())
            return SystemColors.at(index).second;
        return std::nullopt;
    }
    // Any other top byte is dropped, so 0x02FF8000 reads as 0xFF8000.
    return bits & 0x00FFFFFF;
}

} // namespace

QString ColorToText(ColorValue color)
{
    for (const NamedColor &named : NamedColors) {
        if (named.value == color)
            return QString::fromLatin1(named.name);
    }
    // Padding to eight digits makes 0xFF8000 come out as "$00FF8000", which parseInteger reads
    // back to the same value.
    return QLatin1Char('$') + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<ColorValue> TextToColor(const QString &text)
{
    for (const NamedColor &named : NamedColors) {
        if (text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    }
    for (const auto &[name, value] : SystemColors) {
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return value;
    }
    return parseInteger(text);
}
