#pragma once

#include "controls/BRVMenuDesigner.h"
#include "controls/BRVMenuDesignerLink.h"

#include <QImage>
#include <QMenu>
#include <QPointer>

class QStyleOptionMenuItem;

// A context menu whose items are measured and drawn by the menu itself: a light
// icon column, the caption (bold above a second hint line when the item has a
// status tip), a right-aligned shortcut, a rounded two-part gradient highlight
// and a drawn check mark. Colours come from the window's menu designer.
class TBRVPopupMenu final : public QMenu
{
    Q_OBJECT
public:
    explicit TBRVPopupMenu(QWidget *parent = nullptr);

    QFont Font() const { return FFont; }
    // While SystemFont is on, any font given is replaced by the system's menu
    // font: switch SystemFont off first.
    void setFont(const QFont &aFont);
    bool SystemFont() const { return FSystemFont; }
    void setSystemFont(bool aValue);
    bool BoldCaption() const { return FBoldCaption; }
    void setBoldCaption(bool aValue) { FBoldCaption = aValue; }
    bool ShowItemHint() const { return FShowItemHint; }
    void setShowItemHint(bool aValue) { FShowItemHint = aValue; }
    const QImage &CheckedSymbol() const { return FCheckedSymbol; }
    void setCheckedSymbol(const QImage &aImage) { FCheckedSymbol = aImage.copy(); }

    TBRVMenuDesigner *MenuDesigner() const { return FLink.Designer(); }
    void setMenuDesigner(TBRVMenuDesigner *aDesigner) { FLink.setDesigner(aDesigner); }
    const TMenuColors &Colors() const { return FColors; }

    // The item's hint is its status tip, trimmed; blanks only count as none.
    bool hasHint(const QAction *aAction) const;
    QSize measureItem(const QAction *aAction) const;
    static QSize measureSeparator() { return {10, 4}; }

    // Used by the menu's style: the action of the item it is measuring or drawing.
    QAction *styledAction() const;
    void drawItem(QPainter &aPainter, const QStyleOptionMenuItem &aOption, const QAction *aAction) const;
    void drawSeparator(QPainter &aPainter, const QRect &aRect) const;

    // The two shades of the built-in check mark's gradient.
    static QColor checkLighter(ColorValue aColor);
    static QColor checkDarker(ColorValue aColor);

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;

private:
    void CopyColors(const TMenuColors &aColors);
    void drawHighlight(QPainter &aPainter, const QRect &aRect) const;
    void drawTexts(QPainter &aPainter, const QRect &aRect, const QAction *aAction, bool aEnabled) const;
    void drawCheck(QPainter &aPainter, const QRect &aRect, bool aEnabled) const;

    QFont FFont;
    bool FSystemFont = true;
    bool FBoldCaption = true;
    bool FShowItemHint = true;
    QImage FCheckedSymbol;
    TMenuColors FColors;
    MenuDesignerLink FLink;
    mutable QPointer<QAction> FStyledAction;
};
