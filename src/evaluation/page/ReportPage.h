#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>

#include <variant>
#include <vector>

// One report page as a list of drawing steps. Every coordinate is in hundredths
// of a millimetre from the paper's top-left corner, so the same page can be drawn
// on screen, into a thumbnail, on a printer or into a PDF file.

// The report font: always "Roboto", sized in points.
struct PageFont {
    int pointSize = 10;
    bool bold = false;
    bool operator==(const PageFont &) const = default;
};

struct PageLine {
    QLine line;
    QColor colour;
};

struct PageFill {
    QRect rect;
    QColor colour;
};

struct PageText {
    QRect box; // the text is placed in this box by its flags
    QString text;
    PageFont font;
    int flags = 0; // Qt::AlignmentFlag and Qt::TextWordWrap
    bool clip = false; // nothing of the text is drawn outside the box
    int width = -1; // advance of a single-line text when the layout measured it
    QGlyphRun glyphs; // the single line shaped by the layout, from the start of its baseline
};

struct ShapedLine;

using PageItem = std::variant<PageLine, PageFill, PageText>;

class ReportPage final
{
public:
    explicit ReportPage(QSize paper)
        : FPaper(paper)
    { }

    QSize paper() const { return FPaper; }
    int width() const { return FPaper.width(); }
    int height() const { return FPaper.height(); }
    const std::vector<PageItem> &items() const { return FItems; }
    // Room for that many drawing steps, for a builder that knows roughly how many follow.
    void reserve(std::size_t count) { FItems.reserve(count); }

    void addLine(QPoint from, QPoint to, const QColor &colour);
    void addFill(const QRect &rect, const QColor &colour);
    void addText(const QRect &box, const QString &text, PageFont font, int flags, bool clip);
    // A single line whose width is known: clipped only when it is wider than the box.
    void addSingleLineText(const QRect &box, const QString &text, PageFont font, Qt::Alignment alignment, int width);
    void addSingleLineText(const QRect &box, const QString &text, PageFont font, Qt::Alignment alignment,
                           const ShapedLine &shaped);

    // Texts in drawing order, for readers that care about content only.
    std::vector<PageText> texts() const;

private:
    QSize FPaper;
    std::vector<PageItem> FItems;
};

// The pages of one report and the name it goes out under (job name, PDF name).
struct ReportDocument {
    QString title;
    std::vector<ReportPage> pages;
};

// Paper sizes in hundredths of a millimetre.
namespace Paper {
constexpr QSize A4Portrait {21000, 29700};
constexpr QSize A4Landscape {29700, 21000};
} // namespace Paper
