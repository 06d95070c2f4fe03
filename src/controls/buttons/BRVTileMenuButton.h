#pragma once

#include "controls/buttons/PointerState.h"

#include "controls/menus/BRVTileMenuColors.h"

#include <QImage>
#include <QWidget>

#include <optional>

// The round close button of the tile menu: one picture per state.
class TTileMenuButton final : public QWidget
{
    Q_OBJECT
public:
    explicit TTileMenuButton(QWidget *parent = nullptr);

    void setSymbolUp(const QImage &image) { setSymbol(FSymbolUp, image); }
    void setSymbolHover(const QImage &image) { setSymbol(FSymbolHover, image); }
    void setSymbolDown(const QImage &image) { setSymbol(FSymbolDown, image); }
    void setSymbolDisable(const QImage &image) { setSymbol(FSymbolDisable, image); }
    const QImage &SymbolUp() const;
    const QImage &SymbolHover() const;

    // The pictures of a style (styleSymbol) in every state, drawn when first
    // shown or asked for: a start shows the menu closed.
    void setStyleSymbols(TTileMenuStyle style);

    bool Downed() const { return FDowned; }
    void setDowned(bool value);
    bool Disabled() const { return !isEnabled(); }

    // What a click does: delivered only while the button is enabled and its
    // menu is shown.
    void Click();

    // The close pictures of a style: a thin circle with a left chevron, or the
    // filled circle with the chevron cut out for the hover picture.
    static QImage styleSymbol(TTileMenuStyle style, bool hover);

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
    void setSymbol(QImage &target, const QImage &image);
    void drawStyleSymbols() const;

    // Drawn on demand from FPendingStyle, hence mutable.
    mutable QImage FSymbolUp;
    mutable QImage FSymbolHover;
    mutable QImage FSymbolDown;
    mutable QImage FSymbolDisable;
    mutable std::optional<TTileMenuStyle> FPendingStyle;
    bool FDowned = false;
    PointerState FPointer {this};
};
