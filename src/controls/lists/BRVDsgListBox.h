#pragma once

#include "controls/lists/BRVDsgColors.h"

#include <QListWidget>

// A flat list of text lines, 20 pixels each: gradient rows, tinted odd rows,
// a bold selected row and thin lines between the rows. A window may install its
// own item delegate and still call paintRowBackground.
class TBRVDsgListBox final : public QListWidget
{
    Q_OBJECT
public:
    explicit TBRVDsgListBox(QWidget *parent = nullptr);

    ColorValue BorderColor() const { return FBorderColor; }
    void setBorderColor(ColorValue value);
    bool SelBold = true;
    bool DrawMods = true;
    bool ShowLines = true;
    TDsgAlign Alignment() const { return FAlignment; }
    void setAlignment(TDsgAlign value);
    TListColors *ListColors() const { return FListColors; }
    TDSGStyle ListStyle() const { return FListStyle; }
    void setListStyle(TDSGStyle value);
    void setFontColor(const QColor &color);

    // The row's gradient as this list draws it, for windows that draw their own text.
    void paintRowBackground(QPainter &painter, const QRect &rect, int row, bool selected) const;
    void paintRow(QPainter &painter, const QRect &rect, int row, bool selected, const QString &text) const;

    static constexpr int RowHeight = 20;

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    ColorValue FBorderColor = 0xC2AE9F;
    TDsgAlign FAlignment = daLeft;
    TListColors *FListColors;
    TDSGStyle FListStyle = dsStandard;
};
