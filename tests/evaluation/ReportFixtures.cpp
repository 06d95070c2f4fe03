/*
 * Builds sample table reports from a row count, picks items out of laid-out pages by kind or by
 * text, and reads facts back from finished PDF files. The page readers return copies in the order
 * in which the page holds its items. The PDF readers form a chain: runTool fetches a tool's text,
 * pdfInfoField cuts one value out of it and pdfPages turns that into a number. Failure comes back
 * as an empty result or -1 and does not fail the test by itself, so the caller has to check.
 */
#include "ReportFixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace ReportFixtures {

QList<ReportColumn> timeEntryColumns()
{
    return {{QString(), 40, Qt::AlignRight},
            {QStringLiteral("Start"), 130, Qt::AlignLeft},
            {QStringLiteral("Ende"), 130, Qt::AlignLeft},
            {QStringLiteral("Pause"), 70, Qt::AlignRight},
            {QStringLiteral("Zeit"), 100, Qt::AlignRight},
            {QStringLiteral("Tätigkeiten"), 400, Qt::AlignLeft}};
}

QList<QStringList> timeEntryRows(int count)
{
    QList<QStringList> rows;
    rows.reserve(count);
    for (int index = 0; index < count; ++index) {
        // The day wraps after 28, so the date exists for any index: 0 gives 01.03.2024, 27 gives
        // 28.03.2024 and 28 starts again at 01.03.2024. The number in the last text keeps
        // counting, so rows that share a date still differ.
        const QString day = QStringLiteral("%1.03.2024").arg(index % 28 + 1, 2, 10, QLatin1Char('0'));
        rows.append({day + QStringLiteral(" 08:00"), day + QStringLiteral(" 16:15"), QStringLiteral("00:30"),
                     QStringLiteral("07 h 45 min"),
                     QStringLiteral("Besprechung mit dem Kunden, Änderungen Nr. %1 eingearbeitet").arg(index + 1)});
    }
    return rows;
}

TableReport timeEntryReport(int rowCount)
{
    TableReport report;
    report.title = QStringLiteral("Zeiterfassung Projekt Müller");
    report.columns = timeEntryColumns();
    report.rows = timeEntryRows(rowCount);
    report.orientation = QPageLayout::Landscape;
    return report;
}

std::vector<PageText> textsWhere(const ReportPage &page, const std::function<bool(const PageText &)> &test)
{
    std::vector<PageText> result;
    for (const PageText &text : page.texts()) {
        if (test(text))
            result.push_back(text);
    }
    return result;
}

std::vector<PageFill> fills(const ReportPage &page)
{
    std::vector<PageFill> result;
    for (const PageItem &item : page.items()) {
        if (const auto *fill = std::get_if<PageFill>(&item))
            result.push_back(*fill);
    }
    return result;
}

std::vector<PageLine> lines(const ReportPage &page)
{
    std::vector<PageLine> result;
    for (const PageItem &item : page.items()) {
        if (const auto *line = std::get_if<PageLine>(&item))
            result.push_back(*line);
    }
    return result;
}

PageText textNamed(const ReportPage &page, const QString &text)
{
    // Only a full, case-sensitive match counts; if the page holds the text more than once, the
    // first in page order wins.
    const auto found = textsWhere(page, [&](const PageText &t) { return t.text == text; });
    return found.empty() ? PageText {} : found.front();
}

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Ghostscript's Type 3 glyphs make poppler chatter on stderr.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // waitForFinished is false both when the program could not start and when 30 seconds have
    // passed, so a missing tool looks like a slow one. A process still running then is killed by
    // the QProcess destructor.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfoField(const QString &info, const QString &field)
{
    // MultilineOption lets ^ and $ match at each line of the output: for "Pages:   3" and the
    // field "Pages" the capture is "3". The field goes into the pattern as it is, so it should be
    // a plain word. No match gives an empty text.
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

int pdfPages(const QString &file)
{
    bool ok = false;
    // toInt clears ok for an empty text, so a failed tool and a missing Pages line both end as -1
    // and cannot be taken for a file with 0 pages.
    const int pages = pdfInfoField(runTool(QStringLiteral("pdfinfo"), {file}), QStringLiteral("Pages")).toInt(&ok);
    return ok ? pages : -1;
}

QString cupsPdfFolder()
{
    const QString configured = qEnvironmentVariable("TEMPULIN_CUPS_PDF_OUT");
    return configured.isEmpty() ? QDir::homePath() + QStringLiteral("/PDF") : configured;
}

QString waitForPrintedFile(const QString &token, int timeoutMs)
{
    const QDir folder(cupsPdfFolder());
    // Only the 250 ms pauses count towards the timeout: 60000 allows at most 240 passes, and the
    // 500 ms size checks come on top.
    for (int waited = 0; waited < timeoutMs; waited += 250) {
        const QStringList found = folder.entryList({QStringLiteral("*%1*.pdf").arg(token)}, QDir::Files);
        // The backend writes the file in place; it is done when its size stops changing.
        if (!found.isEmpty()) {
            const QString path = folder.filePath(found.first());
            const qint64 size = QFileInfo(path).size();
            QTest::qWait(500);
            // A second QFileInfo is needed because one object caches the size it has read. Size 0
            // is refused, since a file just created would otherwise pass as finished.
            if (size > 0 && QFileInfo(path).size() == size)
                return path;
        }
        QTest::qWait(250);
    }
    return QString();
}

} // namespace ReportFixtures
