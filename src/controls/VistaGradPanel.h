#pragma once

#include "controls/BRVGraphics.h"

#include <QDateTime>
#include <QImage>
#include <QWidget>

class QTimer;

enum TGradStyle {
    gsBLUE,
    gsYELLOW,
    gsGREEN,
    gsRED,
    gsGRAY,
    gsSILVER,
    gsSAPHIR,
    gsDARKBLUE,
    gsORANGE,
    gsDARKGREEN,
    gsDARKGRAY,
    gsDEFAULT
};
enum TGradOrientation { goLeftToRigth, goRightToLeft, goTopToBottom, goBottomToTop };
enum TOrientation { oLeft, oCenter, oRight };

// A panel with a two-colour gradient, optional edge lines, a small picture and
// a caption; it can show today's date, calendar week and time at its right
// edge, refreshed every second. Header bar and status bars of the program.
class TVistaGradPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit TVistaGradPanel(QWidget *parent = nullptr);

    QString Caption() const { return FCaption; }
    void setCaption(const QString &aValue);
    // The caption and date font; its colour is the text colour.
    QFont Font() const { return font(); }
    QColor FontColor() const { return FFontColor; }
    using QWidget::setFont;
    void setFont(const QFont &aFont, const QColor &aColor);
    void setFontColor(const QColor &aColor);

    TGradStyle GradStyle() const { return FGradStyle; }
    void setGradStyle(TGradStyle aValue);
    TGradOrientation GradOrientation() const { return FGradOrientation; }
    void setGradOrientation(TGradOrientation aValue);
    TOrientation Orientation() const { return FOrientation; }
    void setOrientation(TOrientation aValue);
    bool AutoSize() const { return FAutoSize; }
    void setAutoSize(bool aValue);
    bool WordBreak() const { return FWordBreak; }
    void setWordBreak(bool aValue);
    const QImage &PicIdle() const { return FPicIdle; }
    void setPicIdle(const QImage &aImage);

    // Read at the next repaint.
    ColorValue StartColor = 0xFFEADC;
    ColorValue EndColor = 0xFFD3B1;
    ColorValue LineColor = 0x7C5E4B;
    bool LeftLine = false;
    bool RightLine = false;
    bool TopLine = false;
    bool ButtomLine = false;

    bool ShowDate() const { return FShowDate; }
    void setShowDate(bool aValue);
    bool ShowTime() const { return FShowTime; }
    void setShowTime(bool aValue);
    bool ShowKW() const { return FShowKW; }
    void setShowKW(bool aValue);
    bool refreshRunning() const;

    // The right-hand text for the moment given, e.g. "Montag, 07. März 2022  14:05 Uhr".
    QString BuildDateText(const QDateTime &aNow) const;

    // Start, end and line colour of the current style.
    void styleColors(ColorValue &aStart, ColorValue &aEnd, ColorValue &aLine) const;

    // What a click does; the window decides what the panel is for.
    void Click() { Q_EMIT OnClick(); }
    bool hasClickHandler() const;

Q_SIGNALS:
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void switchTimer();
    void timerTick();
    void refresh();
    void applyAutoSize();
    void paintGradient(QPainter &aPainter, const QRect &aRect, const QColor &aStart, const QColor &aEnd);
    void paintLines(QPainter &aPainter, const QColor &aLine);
    void paintTexts(QPainter &aPainter, const QString &aDateText);

    QString FCaption = QStringLiteral("VistaGradPanel");
    QColor FFontColor = Qt::black;
    TGradStyle FGradStyle = gsBLUE;
    TGradOrientation FGradOrientation = goLeftToRigth;
    TOrientation FOrientation = oLeft;
    bool FAutoSize = false;
    bool FWordBreak = false;
    QImage FPicIdle;
    bool FShowDate = false;
    bool FShowTime = false;
    bool FShowKW = false;
    QDateTime FLastMoment;
    QTimer *FTimer = nullptr;
};
