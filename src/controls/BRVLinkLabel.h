#pragma once

#include <QLabel>

// A label that looks like a hyperlink: blue, hand cursor, underlined while the
// mouse is over it. Its click is the window's (OnClick).
class TBRVLinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TBRVLinkLabel(QWidget *parent = nullptr);

    void setFontColor(const QColor &aColor);
    bool Over() const { return FOver; }

Q_SIGNALS:
    void OnClick();
    void OnMouseMove(QMouseEvent *event);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Runs after OnClick; the web and mail labels open their address here.
    virtual void AfterClick() {}

private:
    bool FOver = false;
};
