/*
 * Loads recent time entries and open tasks from the database and paints them as a page of text.
 * LadeHomePage turns the rows into a HomePageContent, which PaintHomePage draws without touching
 * the database. HomePageHeight counts the same lines in advance so that an image can be made tall
 * enough; any change to the spacing in one must be repeated in the other. DrawHomePage joins
 * loading and painting for an existing image.
 */
#include "app/Unit_HomePage.h"

#include "common/ColorText.h"
#include "common/HouseLookColours.h"
#include "common/Unit_Func.h"
#include "data/TQuery.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

const QString sLatestEntries = QStringLiteral("SELECT VonDatum,VonZeit,BisDatum,BisZeit,Taetigkeiten\n"
                                              "FROM Erfassungen\n"
                                              "ORDER BY VonDatum DESC,VonZeit\n"
                                              "Limit 5");
// The LEFT JOIN keeps tasks that have no project; their project name and colour come back without
// a value.
const QString sOpenTasks = QStringLiteral("SELECT a.Bezeichnung, p.Bezeichnung AS Projektname, p.Farbe\n"
                                          "FROM Aufgaben a\n"
                                          "LEFT JOIN Projekte p USING(Projekt_ID)\n"
                                          "WHERE a.Fertig IS NULL\n"
                                          "ORDER BY a.PositionNr DESC\n"
                                          "Limit 10");
const QString sNothingFound = QStringLiteral("Keine Elemente gefunden");

constexpr int Margin = 24;
const QColor TextColour = HouseLook::color(HouseLook::Text);
const QColor HeadingColour = HouseLook::color(HouseLook::Accent);

QFont robotoPoints(int points)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(points);
    return font;
}

// The height of "W" in Roboto 11 pt on a device of that resolution.
int lineHeight(qreal dotsPerInch)
{
    QFont font(QStringLiteral("Roboto"));
    // Point sizes would be resolved for the screen, so the pixel size is worked out for the given
    // resolution: at 96 dots per inch 11 pt gives 14.67, rounded to 15 pixels.
    font.setPixelSize(qRound(11 * dotsPerInch / 72.0));
    return QFontMetrics(font).height();
}

QString entryLine(const TQuery &query)
{
    QString activities = query.AsText(QStringLiteral("Taetigkeiten"));
    // The pair must go first; replacing a single \r earlier would make two breaks out of one.
    // "Planung\r\nTest" ends up as "Planung/Test" on one line.
    activities.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    activities.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return DateTextToDisplay(query.AsText(QStringLiteral("VonDatum"))) + QLatin1Char(' ')
        + TimeTextToDisplay(query.AsText(QStringLiteral("VonZeit"))) + QStringLiteral(" - ")
        + DateTextToDisplay(query.AsText(QStringLiteral("BisDatum"))) + QLatin1Char(' ')
        + TimeTextToDisplay(query.AsText(QStringLiteral("BisZeit"))) + QStringLiteral("  ")
        + activities.split(QLatin1Char('\n')).join(QLatin1Char('/'));
}

QColor projectColour(const QString &colourText)
{
    if (colourText.trimmed().isEmpty())
        return TextColour;
    const std::optional<ColorValue> colour = TextToColor(colourText);
    // Text that cannot be read as a colour is treated like a missing one.
    return colour ? ToQColor(*colour) : TextColour;
}

} // namespace

HomePageContent LadeHomePage()
{
    HomePageContent content;
    {
        TQuery query(sLatestEntries);
        query.Exec();
        while (query.Next())
            content.Erfassungen.append(entryLine(query));
    }
    TQuery query(sOpenTasks);
    query.Exec();
    while (query.Next())
        content.Aufgaben.append({query.AsText(QStringLiteral("Projektname")),
                                 projectColour(query.AsText(QStringLiteral("Farbe"))),
                                 query.AsText(QStringLiteral("Bezeichnung"))});
    return content;
}

int HomePageHeight(const HomePageContent &content, qreal dotsPerInch)
{
    const int l = lineHeight(dotsPerInch);
    // Each list takes its rows plus one blank line, or two lines when it is empty. Three entries
    // and two tasks give 2 + 4 + 2 + 3 = 11 lines; at 18 pixels a line that is 198, plus 48 for
    // the margins, 246 in all.
    const int entries = content.Erfassungen.isEmpty() ? 2 : int(content.Erfassungen.size()) + 1;
    const int tasks = content.Aufgaben.isEmpty() ? 2 : int(content.Aufgaben.size()) + 1;
    return Margin + (2 + entries + 2 + tasks) * l + Margin;
}

void PaintHomePage(QImage &image, const HomePageContent &content)
{
    image.fill(HouseLook::color(HouseLook::WindowBack));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont text = robotoPoints(11);
    const QFont heading = robotoPoints(16);
    painter.setFont(text);
    // Taken while the 11 pt font is set, since draw changes the painter's font. Headings advance
    // by two of these lines.
    const int l = painter.fontMetrics().height();
    const int x = Margin;
    int y = Margin;

    // Positions are the top of each line, as the text is placed by its top edge.
    auto draw = [&painter](int aX, int aY, const QString &aText, const QFont &font, const QColor &colour) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(aX, aY + painter.fontMetrics().ascent(), aText);
        return painter.fontMetrics().horizontalAdvance(aText);
    };

    draw(x, y, QStringLiteral("Letzte Tempulinen"), heading, HeadingColour);
    y += 2 * l;
    for (const QString &line : content.Erfassungen) {
        draw(x, y, line, text, TextColour);
        y += l;
    }
    if (content.Erfassungen.isEmpty()) {
        draw(x, y, sNothingFound, text, TextColour);
        // One line for the message and one blank, the same gap that the other branch leaves after
        // the last entry.
        y += 2 * l;
    } else {
        y += l;
    }

    draw(x, y, QStringLiteral("Nicht abgeschlossene Aufgaben"), heading, HeadingColour);
    y += 2 * l;
    for (const HomePageTask &task : content.Aufgaben) {
        // The returned width places the task's name right behind the project name, which has its
        // own colour.
        const int width = draw(x, y, task.Projektname, text, task.Farbe);
        draw(x + width, y, QStringLiteral(" : ") + task.Bezeichnung, text, TextColour);
        y += l;
    }
    if (content.Aufgaben.isEmpty())
        draw(x, y, sNothingFound, text, TextColour);
}

void DrawHomePage(QImage *aImage)
{
    if (!aImage)
        return;
    // Loading finishes before painting starts, so a database error leaves the image as it was.
    PaintHomePage(*aImage, LadeHomePage());
}
