#pragma once

#include "controls/BRVMenuDesigner.h"
#include "controls/BRVMenuDesignerLink.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

class TBRVToolButton;

// The flat tool bar of the frames: a row of buttons with a 24x24 image above a
// short caption; the hot and the pressed button show a two-part gradient in a
// thin rounded frame. Colours come from the window's menu designer.
class TBRVToolBar final : public QWidget
{
    Q_OBJECT
public:
    explicit TBRVToolBar(QWidget *parent = nullptr);

    // A new button at the end of the row; its click is QToolButton::clicked.
    TBRVToolButton *AddButton(const QString &aCaption, int aImageIndex = -1, const QString &aHint = {});
    TBRVToolButton *AddSeparator();
    QList<TBRVToolButton *> Buttons() const { return FButtons; }

    QFont Font() const { return FFont; }
    // Re-lays the buttons, whose widths follow their captions.
    void setFont(const QFont &aFont);
    // The caption font actually drawn: regular, at most 10 pt; a font given in
    // pixels at most the 13 pixels of 10 pt on the 96 dpi the program's pixel
    // fonts are chosen for.
    static QFont CaptionFont(const QFont &aFont);

    bool ShowTopLine() const { return FShowTopLine; }
    void setShowTopLine(bool aValue);
    bool ShowBottomLine() const { return FShowBottomLine; }
    void setShowBottomLine(bool aValue);
    bool ShowCaptions() const { return FShowCaptions; }
    void setShowCaptions(bool aValue);
    int ButtonHeight() const { return FButtonHeight; }
    void setButtonHeight(int aValue);
    int ButtonWidth() const { return FButtonWidth; }
    void setButtonWidth(int aValue);
    QList<QImage> Images() const { return FImages; }
    void setImages(const QList<QImage> &aImages);

    TBRVMenuDesigner *MenuDesigner() const { return FLink.Designer(); }
    void setMenuDesigner(TBRVMenuDesigner *aDesigner) { FLink.setDesigner(aDesigner); }
    const TMenuColors &Colors() const { return FColors; }

    QSize sizeHint() const override;

    // Used by the buttons.
    void DrawButton(QPainter &aPainter, const TBRVToolButton &aButton) const;
    void ArrangeButtons();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void CopyColors(const TMenuColors &aColors);
    int AutoWidth(const TBRVToolButton &aButton) const;
    int CaptionWidth(const QString &aCaption) const;
    void DrawSeparator(QPainter &aPainter, const TBRVToolButton &aButton) const;
    void DrawButtonFace(QPainter &aPainter, const TBRVToolButton &aButton, const QSize &aPicture) const;
    void DrawButtonContent(QPainter &aPainter, const TBRVToolButton &aButton, const QSize &aPicture) const;
    QImage ButtonImage(const TBRVToolButton &aButton) const;

    QFont FFont;
    mutable QHash<QString, int> FCaptionWidths;
    bool FShowTopLine = false;
    bool FShowBottomLine = true;
    bool FShowCaptions = true;
    int FButtonHeight = 44;
    int FButtonWidth = 65;
    QList<QImage> FImages;
    QList<TBRVToolButton *> FButtons;
    TMenuColors FColors;
    TMenuDesignerLink FLink;
};
