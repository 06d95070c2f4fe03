#pragma once

#include "controls/BRVGraphics.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

enum TMenuDesign { mdBLUE, mdSILVER, mdSAND, mdFLAT, mdMODERN, mdOFFICE, mdWINDOWS10 };

// One colour scheme for menus and tool bars; plain values, nobody is notified.
struct TMenuColors {
    ColorValue GutterColor = 0;
    ColorValue LineColor = 0;
    ColorValue ItemBackColor = 0;
    ColorValue ItemFontColor = 0;
    ColorValue ItemHintColor = 0;
    ColorValue ItemFontDisabled = 0;
    ColorValue ItemHoverColor1 = 0;
    ColorValue ItemHoverColor2 = 0;
    ColorValue ItemHoverColor3 = 0;
    ColorValue ItemHoverColor4 = 0;
    ColorValue ItemHoverFrame = 0;
    ColorValue ItemDownColor1 = 0;
    ColorValue ItemDownColor2 = 0;
    ColorValue ItemDownColor3 = 0;
    ColorValue ItemDownColor4 = 0;
    ColorValue ItemDownFrame = 0;
    ColorValue MenuBackColor = 0;
    ColorValue MenuFontColor = 0;
    ColorValue MenuHoverFontColor = 0;
    ColorValue MenuFrameColor = 0;
    ColorValue MenuHoverColor1 = 0;
    ColorValue MenuHoverColor2 = 0;
    ColorValue MenuHoverFrame = 0;
    ColorValue ToolBarBackColor = 0;
    ColorValue ToolBarFrame = 0;
    ColorValue CheckedFrame = 0;
    ColorValue CheckedColor = 0;
    ColorValue CheckedArrow = 0;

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
    void setMenuDesign(TMenuDesign value);
    const TMenuColors &MenuColors() const { return FMenuColors; }
    void setMenuColors(const TMenuColors &colors);

    void SetBlueColors() { setSchemeColors(mdBLUE); }
    void SetSilverColors() { setSchemeColors(mdSILVER); }
    void SetSandColors() { setSchemeColors(mdSAND); }
    void SetFlatColors() { setSchemeColors(mdFLAT); }
    void SetModernColors() { setSchemeColors(mdMODERN); }
    void SetOfficeColors() { setSchemeColors(mdOFFICE); }
    void SetWindows10Colors() { setSchemeColors(mdWINDOWS10); }

    // The designer owns a registered token until it is deleted again.
    void AddChangeEvent(TEventChange *AEventChange);
    void DeleteChangeEvent(TEventChange *AEventChange);
    int subscriberCount() const { return int(FSubscribers.size()); }

    static TMenuColors schemeColors(TMenuDesign design);

Q_SIGNALS:
    void OnChange(TBRVMenuDesigner *Sender);

private:
    void setSchemeColors(TMenuDesign design);
    void NotifyChange();

    TMenuDesign FMenuDesign = mdBLUE;
    TMenuColors FMenuColors;
    std::vector<std::unique_ptr<TEventChange>> FSubscribers;
};
