#pragma once

#include "controls/BRVGraphics.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

enum TMenuDesign { mdBLUE, mdSILVER, mdSAND, mdFLAT, mdMODERN, mdOFFICE, mdWINDOWS10 };

// One colour scheme for menus and tool bars; plain values, nobody is notified.
struct TMenuColors {
    TColor GutterColor = 0;
    TColor LineColor = 0;
    TColor ItemBackColor = 0;
    TColor ItemFontColor = 0;
    TColor ItemHintColor = 0;
    TColor ItemFontDisabled = 0;
    TColor ItemHoverColor1 = 0;
    TColor ItemHoverColor2 = 0;
    TColor ItemHoverColor3 = 0;
    TColor ItemHoverColor4 = 0;
    TColor ItemHoverFrame = 0;
    TColor ItemDownColor1 = 0;
    TColor ItemDownColor2 = 0;
    TColor ItemDownColor3 = 0;
    TColor ItemDownColor4 = 0;
    TColor ItemDownFrame = 0;
    TColor MenuBackColor = 0;
    TColor MenuFontColor = 0;
    TColor MenuHoverFontColor = 0;
    TColor MenuFrameColor = 0;
    TColor MenuHoverColor1 = 0;
    TColor MenuHoverColor2 = 0;
    TColor MenuHoverFrame = 0;
    TColor ToolBarBackColor = 0;
    TColor ToolBarFrame = 0;
    TColor CheckedFrame = 0;
    TColor CheckedColor = 0;
    TColor CheckedArrow = 0;

    bool operator==(const TMenuColors &) const = default;
};

// The subscription token a tool bar or popup menu hands to its designer.
struct TEventChange {
    std::function<void(QObject *Sender)> OnChange;
};

// Holds the menu colour scheme of one window and tells the linked tool bars and
// popup menus when it changes: first every token in registration order, then
// its own OnChange.
class TBRVMenuDesigner final : public QObject
{
    Q_OBJECT
public:
    explicit TBRVMenuDesigner(QObject *parent = nullptr);
    ~TBRVMenuDesigner() override;

    TMenuDesign MenuDesign() const { return FMenuDesign; }
    // Applies the scheme and notifies, also when the value is unchanged.
    void setMenuDesign(TMenuDesign aValue);
    const TMenuColors &MenuColors() const { return FMenuColors; }
    void setMenuColors(const TMenuColors &aColors);

    void SetBlueColors() { SetSchemeColors(mdBLUE); }
    void SetSilverColors() { SetSchemeColors(mdSILVER); }
    void SetSandColors() { SetSchemeColors(mdSAND); }
    void SetFlatColors() { SetSchemeColors(mdFLAT); }
    void SetModernColors() { SetSchemeColors(mdMODERN); }
    void SetOfficeColors() { SetSchemeColors(mdOFFICE); }
    void SetWindows10Colors() { SetSchemeColors(mdWINDOWS10); }

    // The designer owns a registered token until it is deleted again.
    void AddChangeEvent(TEventChange *AEventChange);
    void DeleteChangeEvent(TEventChange *AEventChange);
    int SubscriberCount() const { return int(FSubscribers.size()); }

    static TMenuColors SchemeColors(TMenuDesign aDesign);

Q_SIGNALS:
    void OnChange(TBRVMenuDesigner *Sender);

private:
    void SetSchemeColors(TMenuDesign aDesign);
    void NotifyChange();

    TMenuDesign FMenuDesign = mdBLUE;
    TMenuColors FMenuColors;
    std::vector<std::unique_ptr<TEventChange>> FSubscribers;
};
