#pragma once

#include "controls/BRVTileMenuColors.h"

#include <QImage>
#include <QWidget>

// The round close button of the tile menu: one picture per state.
class TTileMenuButton final : public QWidget
{
    Q_OBJECT
public:
    explicit TTileMenuButton(QWidget *parent = nullptr);

    void setSymbolUp(const QImage &aImage) { setSymbol(FSymbolUp, aImage); }
    void setSymbolHover(const QImage &aImage) { setSymbol(FSymbolHover, aImage); }
    void setSymbolDown(const QImage &aImage) { setSymbol(FSymbolDown, aImage); }
    void setSymbolDisable(const QImage &aImage) { setSymbol(FSymbolDisable, aImage); }
    const QImage &SymbolUp() const { return FSymbolUp; }
    const QImage &SymbolHover() const { return FSymbolHover; }

    bool Downed() const { return FDowned; }
    void setDowned(bool aValue);
    bool Disabled() const { return !isEnabled(); }

    // What a click does: delivered only while the button is enabled and its
    // menu is shown.
    void Click();

    // The close pictures of a style: a thin circle with a left chevron, or the
    // filled circle with the chevron cut out for the hover picture.
    static QImage styleSymbol(TTileMenuStyle aStyle, bool aHover);

Q_SIGNALS:
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setSymbol(QImage &aTarget, const QImage &aImage);

    QImage FSymbolUp;
    QImage FSymbolHover;
    QImage FSymbolDown;
    QImage FSymbolDisable;
    bool FDowned = false;
    bool FMouseInside = false;
    bool FMouseHeld = false;
};
