#pragma once

#include "controls/lists/BRVDsgColors.h"

#include <QTreeWidget>

class BRVDsgHeaderView;

// A flat report list: gradient rows, tinted odd rows, optional row numbers in
// the first column, a gradient column header with thin lines, and a tooltip
// showing the whole row under the mouse. Columns are added with AddColumn; a
// row is a QTreeWidgetItem whose text(0) is the caption and text(c) sub-item c-1.
class TBRVDsgListView final : public QTreeWidget
{
    Q_OBJECT
public:
    explicit TBRVDsgListView(QWidget *parent = nullptr);

    void AddColumn(const QString &caption, int width, Qt::Alignment alignment = Qt::AlignLeft);
    Qt::Alignment columnAlignment(int column) const;

    ColorValue BorderColor() const { return FBorderColor; }
    void setBorderColor(ColorValue value);
    bool SelBold = true;
    bool DrawMods = true;
    bool CenterCaption = false;
    TSortStyle SortStyle = sAlphaNum;
    bool IndexDraw() const { return FIndexDraw; }
    void setIndexDraw(bool value);
    bool FixedCols() const { return FFixedCols; }
    void setFixedCols(bool value);
    bool CheckedOn() const { return FCheckedOn; }
    void setCheckedOn(bool value);
    bool HeaderFrame() const { return FHeaderFrame; }
    void setHeaderFrame(bool value);
    bool gridLines() const { return FGridLines; }
    void setGridLines(bool value);
    int ColumnSort() const { return FColumnSort; }
    // Sorts the rows once, ascending, by column column (-1 or beyond: nothing).
    void setColumnSort(int column);
    TListViewColors *ListViewColors() const { return FListViewColors; }
    TDSGStyle ListViewStyle() const { return FListViewStyle; }
    void setListViewStyle(TDSGStyle value);

    // First row whose sub-item aSubIndex contains aFindString, ignoring case.
    QTreeWidgetItem *FindSubItem(int aSubIndex, const QString &aFindString, bool aAutoSelect);
    // The tooltip of a row: "Column: text" lines (the caption line left out with IndexDraw).
    QString rowHintText(const QTreeWidgetItem *item) const;

    // The row's gradient as this list draws it, for windows with their own row drawing.
    void paintRowBackground(QPainter &painter, const QRect &rect, int row, bool selected) const;
    // Used by the list's delegate.
    void paintCell(QPainter &painter, const QRect &rect, const QModelIndex &index, bool selected) const;

    static constexpr int RowHeight = 20;

protected:
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;

private:
    void paintFixedCell(QPainter &painter, const QRect &rect, bool selected) const;
    void paintCellText(QPainter &painter, const QRect &rect, const QModelIndex &index, bool selected) const;
    QColor TextColor(const QModelIndex &index) const;
    void updateHint(const QPoint &viewportPos);
    void Repaint();

    ColorValue FBorderColor = 0xC2AE9F;
    bool FIndexDraw = false;
    bool FFixedCols = false;
    bool FCheckedOn = false;
    bool FHeaderFrame = true;
    bool FGridLines = true;
    int FColumnSort = -1;
    TListViewColors *FListViewColors;
    TDSGStyle FListViewStyle = dsStandard;
    BRVDsgHeaderView *FHeader;
    bool FPlacing = false;
};
