#pragma once

#include <QFont>
#include <QImage>
#include <QLabel>

#include <future>

// One line of text drawn ahead, on any thread where fonts work, as a label of
// this font, colour, size and alignment draws it on its ground.
struct TTextPicture {
    QString Text;
    QFont Font;
    QColor Colour;
    QSize Size;
    Qt::Alignment Alignment;
    qreal Ratio = 1.0;
    QImage Image;
};

TTextPicture DrawTextPicture(const QString &text, const QFont &font, const QColor &colour, const QSize &size,
                             Qt::Alignment alignment, qreal ratio);

// A label that shows a picture of its text drawn ahead (on a second thread
// while the window was built) as long as the picture is ready and matches
// what the label would draw; otherwise, and for every other text, it draws
// as any label. The text, and what screen readers are told, stay the label's.
class TAheadTextLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // Never waits: a picture not ready when the label paints is not used.
    void setTextPicture(std::shared_future<TTextPicture> picture) { FPicture = std::move(picture); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QImage *readyPicture() const;

    std::shared_future<TTextPicture> FPicture;
};
