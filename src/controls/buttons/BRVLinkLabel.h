#pragma once

#include <QLabel>

// A label that looks like a hyperlink: blue, hand cursor, underlined while the
// mouse is over it. Its click is the window's (OnClick).
class TBRVLinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TBRVLinkLabel(QWidget *parent = nullptr);

    void setFontColor(const QColor &color);
    bool Over() const { return FOver; }

    // What a click does: OnClick, then the label's own opening of its target.
    void Click();
    // Where the link leads, as a screen reader announces it; the plain link
    // label leads wherever its window decides and tells so in its hint.
    virtual QString target() const { return toolTip(); }

Q_SIGNALS:
    void OnClick();
    void OnMouseMove(QMouseEvent *event);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Runs after OnClick; the web and mail labels open their address here.
    virtual void afterClick() { }

private:
    bool FOver = false;
};
