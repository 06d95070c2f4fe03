/*
 * Turns a scheme number into a full set of menu colours and passes each change on to subscribers.
 * The setters replace FMenuColors first and then run NotifyChange, so a handler that reads
 * MenuColors() gets the new values. Schemes come from one column of a constant table, copied row
 * by row into a TMenuColors through field(). Subscribers are heap tokens that the designer owns
 * from AddChangeEvent until DeleteChangeEvent or its own destruction.
 */
#include "controls/menus/BRVMenuDesigner.h"

#include <algorithm>

namespace {

// Columns in the order of TMenuDesign, rows in the order of TMenuColors.
constexpr ColorValue SchemeTable[28][7] = {
    {0xEFEFEF, 0xE5E2DD, 0xC7DADE, 0xEFEFEF, 0xF1F1F1, 0xF1F1F1, 0xF1F1F1}, // GutterColor
    {0xC6C7C6, 0xC6C7C6, 0x748E66, 0xC6C7C6, 0xDADADA, 0xDADADA, 0xD5D5D5}, // LineColor
    {0xFFFBFF, 0xF0F1EF, 0xE2E9EB, 0xFFFBFF, 0xFFFBFF, 0xFFFBFF, 0xF1F1F1}, // ItemBackColor
    {0x6E1500, 0x020000, 0x000000, 0x6E1500, 0x000000, 0x000000, 0x2B2B2B}, // ItemFontColor
    {0x4F4D4C, 0x6E6C6B, 0x414849, 0x282828, 0x646464, 0x646464, 0x5E5E5E}, // ItemHintColor
    {0x8D8D8D, 0x838180, 0x808080, 0x8D8D8D, 0x8D8D8D, 0x8D8D8D, 0xD5D5D5}, // ItemFontDisabled
    {0xE8FDFF, 0xEEECEB, 0xE2EBDB, 0xF3DCC0, 0xDADADA, 0xF0E1D5, 0x6FCBFE}, // ItemHoverColor1
    {0x95E3FF, 0xDDDAD5, 0xCEDFC2, 0xF3DCC0, 0xDADADA, 0xF0E1D5, 0x6FCBFE}, // ItemHoverColor2
    {0x4CD8FF, 0xCFC7C0, 0xC8DBBA, 0xF3DCC0, 0xDADADA, 0xF0E1D5, 0x6FCBFE}, // ItemHoverColor3
    {0x9DE6FF, 0xE2DFDA, 0xDBE7D2, 0xF3DCC0, 0xDADADA, 0xF0E1D5, 0x6FCBFE}, // ItemHoverColor4
    {0x89BBCE, 0x969795, 0x748E66, 0xF3DCC0, 0xDADADA, 0xF0E1D5, 0x6FCBFE}, // ItemHoverFrame
    {0x72B1FB, 0xCDC6BD, 0xC7DADE, 0xF7C991, 0xCDCDCD, 0xE8D2BF, 0x00A5FF}, // ItemDownColor1
    {0x4085EC, 0xB9AEA2, 0xC7DADE, 0xF7C991, 0xCDCDCD, 0xE8D2BF, 0x00A5FF}, // ItemDownColor2
    {0x0B5AE1, 0xA99C8F, 0xC7DADE, 0xF7C991, 0xCDCDCD, 0xE8D2BF, 0x00A5FF}, // ItemDownColor3
    {0x4C9FFC, 0xCEC7BF, 0xC7DADE, 0xF7C991, 0xCDCDCD, 0xE8D2BF, 0x00A5FF}, // ItemDownColor4
    {0x44657A, 0x968A7C, 0x748E66, 0xF7C991, 0xCDCDCD, 0xE8D2BF, 0x00A5FF}, // ItemDownFrame
    {0xEBD0BA, 0x464646, 0xE2E9EB, 0xF5E9DF, 0xFFFFFF, 0xFFFFFF, 0xF1F1F1}, // MenuBackColor
    {0x6E1500, 0xFFFFFF, 0x000000, 0x6E1500, 0x000000, 0x000000, 0x2B2B2B}, // MenuFontColor
    {0x6E1500, 0x020000, 0x000000, 0x0A0A0A, 0x000000, 0x000000, 0x2B2B2B}, // MenuHoverFontColor
    {0x868686, 0x464646, 0x748E66, 0x868686, 0xDADADA, 0xDADADA, 0xD5D5D5}, // MenuFrameColor
    {0xC8F4FF, 0xF8F6F5, 0xD2E2E6, 0xF3DCC0, 0xDADADA, 0xF0E1D5, 0xF1F1F1}, // MenuHoverColor1
    {0x79DCFF, 0xD5D0CD, 0xA5C4CB, 0xF3DCC0, 0xDADADA, 0xF0E1D5, 0xF1F1F1}, // MenuHoverColor2
    {0x69BDFF, 0x7A7877, 0x748E66, 0xF3DCC0, 0xDADADA, 0xF0E1D5, 0xF1F1F1}, // MenuHoverFrame
    {0xF5E9DF, 0xE5E2DD, 0xE2E9EB, 0xF5E9DF, 0xF1F1F1, 0xF1F1F1, 0xF1F1F1}, // ToolBarBackColor
    {0xCEA27E, 0xAFA99F, 0x748E66, 0xCEA27E, 0xCDCDCD, 0xE8D2BF, 0x2B2B2B}, // ToolBarFrame
    {0x3695F2, 0x908080, 0x748E66, 0xCEA27E, 0xCDCDCD, 0xE8D2BF, 0x2B2B2B}, // CheckedFrame
    {0x99E9FD, 0xE3DFDF, 0xC7DADE, 0xF5E9DF, 0xF1F1F1, 0xF1F1F1, 0xF1F1F1}, // CheckedColor
    {0x7A3330, 0x514040, 0x000000, 0x6E1500, 0x333333, 0x333333, 0x2B2B2B}, // CheckedArrow
};

// Maps a table row to the member it fills. The list below has to keep the row order of
// SchemeTable, since nothing but position connects them: row 1 is LineColor in both. The returned
// pointer points into the caller's object, and row must lie in 0 to 27 because it isn't checked
// here.
ColorValue *field(TMenuColors &colors, int row)
{
    ColorValue *fields[28] = {
        &colors.GutterColor,     &colors.LineColor,        &colors.ItemBackColor,      &colors.ItemFontColor,
        &colors.ItemHintColor,   &colors.ItemFontDisabled, &colors.ItemHoverColor1,    &colors.ItemHoverColor2,
        &colors.ItemHoverColor3, &colors.ItemHoverColor4,  &colors.ItemHoverFrame,     &colors.ItemDownColor1,
        &colors.ItemDownColor2,  &colors.ItemDownColor3,   &colors.ItemDownColor4,     &colors.ItemDownFrame,
        &colors.MenuBackColor,   &colors.MenuFontColor,    &colors.MenuHoverFontColor, &colors.MenuFrameColor,
        &colors.MenuHoverColor1, &colors.MenuHoverColor2,  &colors.MenuHoverFrame,     &colors.ToolBarBackColor,
        &colors.ToolBarFrame,    &colors.CheckedFrame,     &colors.CheckedColor,       &colors.CheckedArrow,
    };
    return fields[row];
}

} // namespace

TBRVMenuDesigner::TBRVMenuDesigner(QObject *parent)
    : QObject(parent)
{
    // FMenuDesign already starts as mdBLUE, so this brings the colours in line with it. No token
    // or connection can exist yet, so the notification reaches nobody.
    SetBlueColors();
}

TBRVMenuDesigner::~TBRVMenuDesigner() = default;

TMenuColors TBRVMenuDesigner::schemeColors(TMenuDesign design)
{
    TMenuColors colours;
    // A value outside the enum would index past the table's seven columns; it yields a scheme with
    // every colour 0 instead.
    if (design < mdBLUE || design > mdWINDOWS10)
        return colours;
    // The enum value is the column index. For mdSAND, which is 2, row 1 gives LineColor the value
    // 0x748E66.
    for (int row = 0; row < 28; ++row)
        *field(colours, row) = SchemeTable[row][design];
    return colours;
}

// Replaces the colours but leaves FMenuDesign alone; only setMenuDesign changes that.
void TBRVMenuDesigner::setSchemeColors(TMenuDesign design)
{
    FMenuColors = schemeColors(design);
    NotifyChange();
}

void TBRVMenuDesigner::setMenuDesign(TMenuDesign value)
{
    // Stored before the notification goes out, so that a handler asking for MenuDesign() gets the
    // new value.
    FMenuDesign = value;
    setSchemeColors(value);
}

void TBRVMenuDesigner::setMenuColors(const TMenuColors &colors)
{
    FMenuColors = colors;
    NotifyChange();
}

void TBRVMenuDesigner::AddChangeEvent(TEventChange *AEventChange)
{
    // The vector's unique_ptr takes over the raw pointer, so a token must come from new and be
    // added only once. A null is ignored.
    if (AEventChange)
        FSubscribers.emplace_back(AEventChange);
}

void TBRVMenuDesigner::DeleteChangeEvent(TEventChange *AEventChange)
{
    // Erasing the entry also deletes the token, so the caller's pointer is invalid afterwards. A
    // null or unregistered pointer matches nothing and has no effect.
    const auto found = std::find_if(FSubscribers.begin(), FSubscribers.end(),
                                    [&](const auto &token) { return token.get() == AEventChange; });
    if (found != FSubscribers.end())
        FSubscribers.erase(found);
}

void TBRVMenuDesigner::NotifyChange()
{
    // A handler may unlink its control; walk a snapshot of the tokens.
    std::vector<TEventChange *> tokens;
    // Raw pointers are enough for the snapshot, as ownership stays in FSubscribers. A token added
    // by a handler during the walk isn't in it and is first called at the next change.
    for (const auto &token : FSubscribers)
        tokens.push_back(token.get());
    // Each pointer is looked up in FSubscribers before it is dereferenced, because an earlier
    // handler may have had the token deleted. The lookup compares addresses only.
    for (TEventChange *token : tokens) {
        const bool stillRegistered
            = std::any_of(FSubscribers.begin(), FSubscribers.end(), [&](const auto &t) { return t.get() == token; });
        if (stillRegistered && token->OnChange)
            token->OnChange(this);
    }
    Q_EMIT OnChange(this);
}
