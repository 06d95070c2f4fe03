/*
 * Declares a line edit that keeps its alignment and colours in its own members, apart from the
 * background, which is read from and written to the palette.
 */
#pragma once

#include "controls/lists/BRVDsgColors.h"

#include <QLineEdit>

// A single-line edit with a thin coloured border, tinted while it has the focus.
class TBRVDsgEdit final : public QLineEdit
{
    Q_OBJECT
public:
    explicit TBRVDsgEdit(QWidget *parent = nullptr);

    TDsgAlign Alignment() const { return FAlignment; }
    void setAlignment(TDsgAlign value);
    ColorValue BorderColor() const { return FBorderColor; }
    void setBorderColor(ColorValue value);
    ColorValue FocusColor() const { return FFocusColor; }
    void setFocusColor(ColorValue value);
    // Looked at only when the focus comes or goes; while false, neither focus handler touches the
    // background.
    bool ShowFocusColor = true;

    QColor BackgroundColor() const;
    void setBackgroundColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TDsgAlign FAlignment = daLeft;
    ColorValue FBorderColor = 0xC2AE9F;
    ColorValue FFocusColor = 0xFCF5EC;
};
