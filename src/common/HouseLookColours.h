#pragma once

#include <QColor>

// The program's colours, widget-free so that pictures drawn without a window
// (the home page) use them as well. The look module adds fonts and the calls
// that dress a window.
namespace HouseLook {

// Colours as #RRGGBB.
inline constexpr QRgb WindowBack = 0xF0F0F0; // window and frame background
inline constexpr QRgb Text = 0x222222; // ordinary text
inline constexpr QRgb Line = 0xD4D4D4; // lines and dividers
inline constexpr QRgb Divider = 0xDADADA; // hovered entries, selection without focus
inline constexpr QRgb Accent = 0x106EBE; // accent and title bands (white text)
inline constexpr QRgb Heading = 0x1663A7; // dialog headings and help links
inline constexpr QRgb Warning = 0xC0392B; // warning bands
inline constexpr QRgb SelectedRow = 0xCCE6F7; // selected list rows
inline constexpr QRgb AlternateRow = 0xECF5FC; // every second list row
inline constexpr QRgb TileSelection = 0xCDE6F7; // hovered tile of the tile menu
inline constexpr QRgb ThumbSelection = 0x679CAD; // selected page thumbnail
inline constexpr QRgb MutedText = 0x555555; // the maker's line, symbols on light buttons
inline constexpr QRgb ReadOnlyBack = 0xF7F7F7; // the data folder's read-only field
inline constexpr QRgb PathBack = 0xF8F0E0; // read-only path and file fields
inline constexpr QRgb Placeholder = 0xA0A0A0; // a missing value's stand-in text (italics)
inline constexpr QRgb NotDone = 0xDB4453; // "Noch nicht abgeschlossen"
inline constexpr QRgb MissingFile = 0xCA0000; // the path of a document whose file is gone
inline constexpr QRgb DoneMark = 0x2E9E3A; // the tick of a finished task
inline constexpr QRgb OpenMark = 0xC0392B; // the pencil of an open task
inline constexpr QRgb OpenMarkEnd = 0x7A1F16; // the pencil's end
inline constexpr QRgb White = 0xFFFFFF;
inline constexpr QRgb Black = 0x000000;

inline QColor color(QRgb rgb)
{
    return QColor::fromRgb(rgb);
}

} // namespace HouseLook
