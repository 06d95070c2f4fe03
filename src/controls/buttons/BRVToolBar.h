#pragma once

#include "controls/menus/BRVMenuDesigner.h"
#include "controls/menus/BRVMenuDesignerLink.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

class BRVToolButton;

// The flat tool bar of the frames: a row of buttons with a 24x24 image above a
// short caption; the hot and the pressed button show a two-part gradient in a
// thin rounded frame. Colours come from the window's menu designer.
class TBRVToolBar final : public QWidget
{
    Q_OBJECT
public:
    explicit TBRVToolBar(QWidget *parent = nullptr);

    // A new button at the end of the row; its click is QToolButton::clicked.
    BRVToolButton *AddButton(const QString &caption, int imageIndex = -1, const QString &hint = {});
    BRVToolButton *AddSeparator();
    QList<BRVToolButton *> Buttons() const { return FButtons; }

    QFont Font() const { return FFont; }
    // Re-lays the buttons, whose widths follow their captions.
    void setFont(const QFont &font);
    // The caption font actually drawn: regular, at most 10 pt; a font given in
    // pixels at most the 13 pixels of 10 pt on the 96 dpi the program's pixel
    // fonts are chosen for.
    static QFont captionFont(const QFont &font);

    bool ShowTopLine() const { return FShowTopLine; }
    void setShowTopLine(bool value);
    bool ShowBottomLine() const { return FShowBottomLine; }
    void setShowBottomLine(bool value);
    bool ShowCaptions() const { return FShowCaptions; }
    void setShowCaptions(bool value);
    int buttonHeight() const { return FButtonHeight; }
    void setButtonHeight(int value);
    int buttonWidth() const { return FButtonWidth; }
    void setButtonWidth(int value);
    QList<QImage> Images() const { return FImages; }
    void setImages(const QList<QImage> &images);

    TBRVMenuDesigner *MenuDesigner() const { return FLink.Designer(); }
    void setMenuDesigner(TBRVMenuDesigner *designer) { FLink.setDesigner(designer); }
    const TMenuColors &Colors() const { return FColors; }

    QSize sizeHint() const override;

    // Used by the buttons.
    void drawButton(QPainter &painter, const BRVToolButton &button) const;
    void arrangeButtons();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void CopyColors(const TMenuColors &colors);
    int autoWidth(const BRVToolButton &button) const;
    int captionWidth(const QString &caption) const;
    void drawSeparator(QPainter &painter, const BRVToolButton &button) const;
    void drawButtonFace(QPainter &painter, const BRVToolButton &button, const QSize &picture) const;
    void drawButtonContent(QPainter &painter, const BRVToolButton &button, const QSize &picture) const;
    QImage buttonImage(const BRVToolButton &button) const;

    QFont FFont;
    mutable QHash<QString, int> FCaptionWidths;
    bool FShowTopLine = false;
    bool FShowBottomLine = true;
    bool FShowCaptions = true;
    int FButtonHeight = 44;
    int FButtonWidth = 65;
    QList<QImage> FImages;
    QList<BRVToolButton *> FButtons;
    TMenuColors FColors;
    MenuDesignerLink FLink;
};
