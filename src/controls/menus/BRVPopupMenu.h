#pragma once

#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVMenuDesignerLink.h"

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
    void setSystemFont(bool value);
    bool BoldCaption() const { return FBoldCaption; }
    void setBoldCaption(bool value) { FBoldCaption = value; }
    bool ShowItemHint() const { return FShowItemHint; }
    void setShowItemHint(bool value) { FShowItemHint = value; }
    const QImage &CheckedSymbol() const { return FCheckedSymbol; }
    void setCheckedSymbol(const QImage &image) { FCheckedSymbol = image.copy(); }

    TBRVMenuDesigner *MenuDesigner() const { return FLink.Designer(); }
    void setMenuDesigner(TBRVMenuDesigner *designer) { FLink.setDesigner(designer); }
    const TMenuColors &Colors() const { return FColors; }

    // The item's hint is its status tip, trimmed; blanks only count as none.
    bool hasHint(const QAction *action) const;
    QSize measureItem(const QAction *action) const;
    static QSize measureSeparator() { return {10, 4}; }

    // Used by the menu's style: the action of the item it is measuring or drawing.
    QAction *styledAction() const;
    void drawItem(QPainter &painter, const QStyleOptionMenuItem &option, const QAction *action) const;
    void drawSeparator(QPainter &painter, const QRect &rect) const;

    // The two shades of the built-in check mark's gradient.
    static QColor checkLighter(ColorValue color);
    static QColor checkDarker(ColorValue color);

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;

private:
    void CopyColors(const TMenuColors &colors);
    void drawHighlight(QPainter &painter, const QRect &rect) const;
    void drawTexts(QPainter &painter, const QRect &rect, const QAction *action, bool enabled) const;
    void drawCheck(QPainter &painter, const QRect &rect, bool enabled) const;

    QFont FFont;
    bool FSystemFont = true;
    bool FBoldCaption = true;
    bool FShowItemHint = true;
    QImage FCheckedSymbol;
    TMenuColors FColors;
    MenuDesignerLink FLink;
    mutable QPointer<QAction> FStyledAction;
};
