#pragma once

class QMouseEvent;
class QWidget;

// The hover, press and focus state a painted button keeps for its look, with
// the repaint each change needs. The button's own event handlers hand their
// events here and keep what they do besides (the click, the focus on a press).
class PointerState
{
public:
    explicit PointerState(QWidget *control)
        : FControl(control)
    { }

    // The mouse is over the control.
    bool inside() const { return FInside; }
    // The left button went down on the control and is not up yet.
    bool held() const { return FHeld; }
    // The control has the focus and was enabled when it came.
    bool focused() const { return FFocused; }

    void enter();
    void leave();
    // The left button went down; false, and nothing changes, for another one.
    bool press(const QMouseEvent *event);
    // The left button came up; true when over the control (a click). False,
    // and nothing changes, for another button.
    bool release(const QMouseEvent *event);
    void focusIn();
    void focusOut();

private:
    void set(bool &state, bool value);

    QWidget *FControl;
    bool FInside = false;
    bool FHeld = false;
    bool FFocused = false;
};
