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
    void setCaption(const QString &value);
    // The caption and date font; its colour is the text colour.
    QFont Font() const { return font(); }
    QColor FontColor() const { return FFontColor; }
    using QWidget::setFont;
    void setFont(const QFont &font, const QColor &color);
    void setFontColor(const QColor &color);

    TGradStyle GradStyle() const { return FGradStyle; }
    void setGradStyle(TGradStyle value);
    TGradOrientation GradOrientation() const { return FGradOrientation; }
    void setGradOrientation(TGradOrientation value);
    TOrientation Orientation() const { return FOrientation; }
    void setOrientation(TOrientation value);
    bool AutoSize() const { return FAutoSize; }
    void setAutoSize(bool value);
    bool WordBreak() const { return FWordBreak; }
    void setWordBreak(bool value);
    const QImage &PicIdle() const { return FPicIdle; }
    void setPicIdle(const QImage &image);

    // Read at the next repaint.
    ColorValue StartColor = 0xFFEADC;
    ColorValue EndColor = 0xFFD3B1;
    ColorValue LineColor = 0x7C5E4B;
    bool LeftLine = false;
    bool RightLine = false;
    bool TopLine = false;
    bool ButtomLine = false;

    bool ShowDate() const { return FShowDate; }
    void setShowDate(bool value);
    bool ShowTime() const { return FShowTime; }
    void setShowTime(bool value);
    bool ShowKW() const { return FShowKW; }
    void setShowKW(bool value);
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
    void paintGradient(QPainter &painter, const QRect &rect, const QColor &start, const QColor &end);
    void paintLines(QPainter &painter, const QColor &line);
    void paintTexts(QPainter &painter, const QString &dateText);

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
