#pragma once

#include "controls/buttons/PointerState.h"

#include "controls/BRVGraphics.h"

#include <QImage>
#include <QWidget>

class QShortcut;

// A push button painted as two stacked gradients with a thin frame, an optional
// small picture and a one- or two-line caption ("#" splits the lines). Default
// and Cancel buttons answer Enter and Escape anywhere in their window.
class TVistaQuadButton final : public QWidget
{
    Q_OBJECT
public:
    enum TStyle { sBLUE, sGRAY, sSILVER, sFlatSky, sFlatBlue, sFlatGray, sWin10 };
    Q_ENUM(TStyle)

    explicit TVistaQuadButton(QWidget *parent = nullptr);

    TStyle Style() const { return FStyle; }
    void setStyle(TStyle value);
    QString Caption() const { return FCaption; }
    void setCaption(const QString &value);
    using QWidget::setFont;
    bool Downed() const { return FDowned; }
    void setDowned(bool value);
    bool Disabled() const { return !isEnabled(); }
    bool Cancel() const { return FCancel; }
    void setCancel(bool value);
    bool Default() const { return FDefault; }
    void setDefault(bool value);
    const QImage &PicIdle() const { return FPicIdle; }
    void setPicIdle(const QImage &image);
    bool ShowFrame() const { return FShowFrame; }
    void setShowFrame(bool value);
    bool RoundEdge() const { return FRoundEdge; }
    void setRoundEdge(bool value);

    // Clicks the button when it is enabled, as the mouse would.
    void Click();

    // The four gradient colours and the frame of a state, as 0xBBGGRR.
    enum ButtonState { stRest, stHover, stPressed, stDisabled };
    struct StateColorSet {
        ColorValue c1, c2, c3, c4, frame;
    };
    static StateColorSet stateColors(TStyle style, ButtonState state);
    static ColorValue focusFrameColor(TStyle style);
    static ColorValue captionColor(TStyle style, bool enabled);
    ButtonState currentState() const;

Q_SIGNALS:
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
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintPicture(QPainter &painter);
    void paintCaption(QPainter &painter);
    void paintFrame(QPainter &painter);
    void applyRoundOutline();
    void updateShortcuts();

    TStyle FStyle = sBLUE;
    QString FCaption;
    PointerState FPointer {this};
    bool FDowned = false;
    bool FCancel = false;
    bool FDefault = false;
    QImage FPicIdle;
    bool FShowFrame = true;
    bool FRoundEdge = true;
    QShortcut *FEnterKey = nullptr;
    QShortcut *FReturnKey = nullptr;
    QShortcut *FEscapeKey = nullptr;
};
