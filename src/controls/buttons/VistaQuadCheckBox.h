#pragma once

#include "controls/buttons/PointerState.h"

#include "controls/BRVGraphics.h"

#include <QWidget>

// A 15x15 box with a cross or tick and a caption to its right. With RadioCheck
// it acts as a radio button among the radio boxes of its window.
class TVistaQuadCheckBox final : public QWidget
{
    Q_OBJECT
public:
    enum TStyle { sBLUE, sGRAY, sFLATBLUE, sFLATGRAY, sWin10 };
    Q_ENUM(TStyle)
    enum TCheckSymbol { sCross, sHook };
    Q_ENUM(TCheckSymbol)

    explicit TVistaQuadCheckBox(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void setCaption(const QString &value);
    TStyle Style() const { return FStyle; }
    void setStyle(TStyle value);
    bool RoundEdge() const { return FRoundEdge; }
    void setRoundEdge(bool value);
    TCheckSymbol CheckSymbol() const { return FCheckSymbol; }
    void setCheckSymbol(TCheckSymbol value);
    bool Checked() const { return FChecked; }
    // Repaints; fires no event.
    void setChecked(bool value);
    bool Autosize() const { return FAutosize; }
    void setAutosize(bool value);
    bool HighLight = false;
    bool RadioCheck = false;

    QColor Color() const;
    void setColor(const QColor &color);

    // What a mouse click does: toggle, or check as a radio button.
    void Click();
    // Unchecks every radio box of the window (each reporting false), then checks this one.
    void SetRadioChecked();

    struct BoxColorSet {
        ColorValue start, end, frame;
    };
    static BoxColorSet boxColors(TStyle style, bool enabled, bool mouseInside);

Q_SIGNALS:
    void OnChangeCheck(TVistaQuadCheckBox *Sender, bool IsChecked);
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void notifyChecked();
    void applyAutosize();
    void paintBox(QPainter &painter);
    void paintMark(QPainter &painter);
    void paintCaption(QPainter &painter);

    QString FCaption;
    TStyle FStyle = sBLUE;
    bool FRoundEdge = false;
    TCheckSymbol FCheckSymbol = sCross;
    PointerState FPointer {this};
    bool FChecked = false;
    bool FAutosize = true;
};
