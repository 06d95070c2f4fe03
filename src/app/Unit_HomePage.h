#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QImage;

// The home page beside the open tile menu: the five latest time entries and up
// to ten open tasks, drawn afresh each time the menu opens.

// One line of "Nicht abgeschlossene Aufgaben".
struct HomePageTask {
    QString Projektname;
    QColor Farbe; // the project's colour, #222222 when it has none
    QString Bezeichnung;
};

struct HomePageContent {
    QStringList Erfassungen; // the lines of "Letzte Tempulinen", ready to draw
    QList<HomePageTask> Aufgaben;
};

// Runs the page's two queries on the main connection. A database error
// propagates as TDatabaseError.
HomePageContent LadeHomePage();

// Draws content into image, whose dots per inch decide the size of the
// 11 pt and 16 pt fonts. Text wider than the image is cut at its right edge.
void PaintHomePage(QImage &image, const HomePageContent &content);

// Both steps; nothing happens without an image.
void DrawHomePage(QImage *aImage);

// The height the page needs for content at dotsPerInch, in pixels.
int HomePageHeight(const HomePageContent &content, qreal dotsPerInch);
