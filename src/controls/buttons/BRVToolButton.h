#pragma once

#include <QToolButton>

class TBRVToolBar;

// A button of TBRVToolBar; the bar paints it.
class BRVToolButton final : public QToolButton
{
    Q_OBJECT
public:
    BRVToolButton(TBRVToolBar *bar, bool separator);

    bool IsSeparator() const { return FSeparator; }
    int imageIndex() const { return FImageIndex; }
    void setImageIndex(int index);
    // Auto-sized buttons follow their caption; others take the bar's buttonWidth.
    bool AutoSize() const { return FAutoSize; }
    void setAutoSize(bool value);
    bool Hot() const { return FHot; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TBRVToolBar *FBar;
    bool FSeparator;
    int FImageIndex = -1;
    bool FAutoSize = true;
    bool FHot = false;
};
