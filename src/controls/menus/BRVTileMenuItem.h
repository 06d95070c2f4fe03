#pragma once

#include "controls/BRVGraphics.h"

#include <QImage>
#include <QWidget>

enum TTileItemStyle { tisButton, tisSeparator };

// One line of the tile menu: a button entry (symbol and text) or a separator.
class TTileMenuItem final : public QWidget
{
    Q_OBJECT
public:
    explicit TTileMenuItem(QWidget *parent = nullptr);

    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();

    QString Caption() const { return FCaption; }
    void setCaption(const QString &value);
    const QImage &Symbol() const { return FSymbol; }
    void setSymbol(const QImage &value);
    TTileItemStyle ItemStyle() const { return FItemStyle; }
    void setItemStyle(TTileItemStyle value);

    // Height of the line for its style.
    static int heightFor(TTileItemStyle style) { return style == tisSeparator ? 20 : 40; }
    // Where the text begins: behind the symbol, or at the left margin without one.
    int TextLeft() const { return FSymbol.isNull() ? 16 : 48; }
    bool mouseInside() const { return FMouseInside; }
    // Drawn in the select colour: under the mouse or holding the keyboard focus.
    bool highlighted() const;

    // What a click does: reports the entry to the menu.
    void Click() { Q_EMIT OnClick(this); }

    int ItemIndex = 0;
    ColorValue BackColor = 0xFDFDFD;
    ColorValue SelectColor = 0xD77800;
    ColorValue FontColor = 0xFFFFFF;
    ColorValue LineColor = 0xD48D2A;

Q_SIGNALS:
    void OnClick(TTileMenuItem *Sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void repaintUnlessUpdating();
    void paintButton(QPainter &painter);

    QString FCaption = QStringLiteral("TileMenuItem");
    bool FMouseInside = false;
    bool FUpdating = false;
    QImage FSymbol;
    TTileItemStyle FItemStyle = tisButton;
};
