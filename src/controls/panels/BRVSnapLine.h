#pragma once

#include "controls/panels/BRVSnapLineColors.h"

#include <QWidget>

// A thin bar docked to one edge inside its parent (the container) that folds
// the container to the bar's thickness on one click and restores it on the
// next. A small triangle points the way the container will move.
class TBRVSnapLine final : public QWidget
{
    Q_OBJECT
public:
    enum SnapAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
    Q_ENUM(SnapAlign)

    explicit TBRVSnapLine(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void setCaption(const QString &value);
    bool ShowCaption() const { return FShowCaption; }
    void setShowCaption(bool value);
    SnapAlign AlignSnap() const { return FAlignSnap; }
    // Top, bottom, left or right; anything else becomes left.
    void setAlignSnap(SnapAlign value);
    int SnapSize() const { return FSnapSize; }
    void setSnapSize(int value);
    bool ShowLeftLine() const { return FLines[0]; }
    bool ShowRightLine() const { return FLines[1]; }
    bool ShowTopLine() const { return FLines[2]; }
    bool ShowBottomLine() const { return FLines[3]; }
    void setShowLeftLine(bool value) { setLine(0, value); }
    void setShowRightLine(bool value) { setLine(1, value); }
    void setShowTopLine(bool value) { setLine(2, value); }
    void setShowBottomLine(bool value) { setLine(3, value); }
    TSnapLineColors *SnapColors() const { return FSnapColors; }
    TSnapLineStyle SnapStyle() const { return FSnapStyle; }
    void setSnapStyle(TSnapLineStyle value);

    int EdgeSize = 0;
    bool HoverEffect = true;
    bool IsSnapped = false;
    QString SnappedHint = QStringLiteral("Ausklappen");
    QString UnSnappedHint = QStringLiteral("Einklappen");

    // Exactly what a mouse click does.
    void DoClick();
    void ResizeBar();

Q_SIGNALS:
    void OnClick();
    void OnChange(TBRVSnapLine *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool Horizontal() const { return FAlignSnap == alTop || FAlignSnap == alBottom; }
    int containerSize() const;
    void setContainerSize(int size);
    void dock();
    void setLine(int index, bool value);
    QRect Band() const;
    void paintTriangle(QPainter &painter, const QRect &band);
    void paintCaption(QPainter &painter, const QRect &band);

    bool FMouseInside = false;
    QString FCaption;
    bool FShowCaption = false;
    SnapAlign FAlignSnap = alLeft;
    int FSnapSize = 8;
    int FContainerSize = 100;
    bool FLines[4] = {};
    TSnapLineColors *FSnapColors;
    TSnapLineStyle FSnapStyle = slStandard;
};
