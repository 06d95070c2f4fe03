// Two figures of the evaluation page, each against a floor measured in the
// same run:
//  - painting the chart with 500 slices and legend entries at 1280 x 800
//    (target: one frame, 16 ms), against filling the same picture;
//  - choosing another fixed period on 1,000,000 time entries, from the menu
//    entry to the painted chart, against the sqlite3 shell running the same
//    evaluation statement on the same file (target: ratio <= 1.2).
#include "BenchSupport.h"

#include "common/FormatSettings.h"
#include "common/Unit_Var.h"
#include "data/MainConnection.h"
#include "evaluation/EvaluationQuery.h"
#include "evaluation/ui/Unit_Frame_Auswertung.h"
#include "evaluation/ui/chart/PieChart.h"
#include "platform/ScriptedPlatform.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTextStream>

#include <time.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Written to by both benchmarks; Qt::endl flushes it, so the figures of the chart appear before
// the long database part begins.
QTextStream out(stdout);

// On a machine shared with other work the wall clock also counts the time
// others ran; the processor time of this thread does not.
double cpuTimed(const std::function<void()> &work)
{
    timespec before {};
    timespec after {};
    // The thread's clock, unlike the process clock in cpuMs, leaves out work done on other threads
    // of this program.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    // The nanosecond difference may be negative and still adds up: from 1 s 900,000,000 ns to 2 s
    // 100,000,000 ns is 1000 - 800 = 200 ms.
    return double(after.tv_sec - before.tv_sec) * 1e3 + double(after.tv_nsec - before.tv_nsec) / 1e6;
}

void paintBenchmark()
{
    PieChart chart;
    chart.Title = QStringLiteral("Alle Projekte");
    chart.subTitle = QStringLiteral("Zeitraum 01.01.2026 - 31.12.2026");
    // The values run from 1.0 to 25.75, so no slice is empty: slice 0 gets 1.0, slice 1 gets 1 +
    // 37 / 4 = 10.25, slice 3 gets 1 + 11 / 4 = 3.75. The pattern repeats after 100 slices.
    for (int i = 0; i < 500; ++i)
        chart.Add(1.0 + (i * 37) % 100 / 4.0, QStringLiteral("Projekt Nummer %1 mit langem Namen").arg(i));
    // Painting into a picture in memory keeps the window system out of the figures.
    QImage image(1280, 800, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> paints, cpuPaints, floors;
    // 21 rounds leave 20 figures once the first is dropped below; the text printed at the end
    // names that 20 and has to follow a change here.
    for (int i = 0; i < 21; ++i) {
        paints.push_back(timeMs([&] {
            QPainter painter(&image);
            chart.paint(painter, QRectF(image.rect()));
        }));
        // A second paint of its own, so the wall and processor figures come from different paints
        // of the same chart.
        cpuPaints.push_back(cpuTimed([&] {
            QPainter painter(&image);
            chart.paint(painter, QRectF(image.rect()));
        }));
        // The floor also creates and ends a painter, so both sides carry that cost and the ratio
        // compares the drawing.
        floors.push_back(timeMs([&] {
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white);
        }));
    }
    paints.erase(paints.begin()); // the first paint loads the fonts
    cpuPaints.erase(cpuPaints.begin());
    floors.erase(floors.begin());
    out << "Chart with 500 slices and legend entries, 1280 x 800, median of 20" << Qt::endl
        << QStringLiteral("  paint %1 ms (target <= 16), filling the picture %2 ms, ratio %3")
               .arg(median(paints), 0, 'f', 2)
               .arg(median(floors), 0, 'f', 2)
               .arg(median(paints) / median(floors), 0, 'f', 1)
        << Qt::endl
        << QStringLiteral("  processor time of the paint %1 ms").arg(median(cpuPaints), 0, 'f', 2) << Qt::endl;
}

// Callers time this as a whole, so the shell's figure includes starting the process and opening
// the file.
void runShell(const QString &file, const QString &sql)
{
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file});
    shell.write(sql.toUtf8() + ";\n");
    // The shell reads statements until its input ends; without closing the channel it would not
    // exit, and the wait without a time limit below would never return.
    shell.closeWriteChannel();
    if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
        qFatal("sqlite3 failed: %s", shell.readAllStandardError().constData());
    shell.readAllStandardOutput();
}

// The shell gets plain text with nothing bound to it, so the placeholders of the program's own
// statement are replaced by quoted dates in the stored format.
QString shellSql(const QDateTime &aVon, const QDateTime &aBis)
{
    EvaluationScope scope;
    scope.von = aVon.date();
    scope.bis = aBis.date();
    QString sql = EvaluationSQL(scope);
    sql.replace(QStringLiteral(":Von"),
                QLatin1Char('\'') + FormatSettings::storedDate(aVon.date()) + QLatin1Char('\''));
    sql.replace(QStringLiteral(":Bis"),
                QLatin1Char('\'') + FormatSettings::storedDate(aBis.date()) + QLatin1Char('\''));
    return sql;
}

// Expects the platform and the format settings to be installed already, and the database to exist.
void periodBenchmark(const QString &file, ScriptedPlatform &platform)
{
    OpenMainConnection(file);
    RestoreChartView = DefaultChartView(platform.now().date());
    TFrame_Auswertung frame(nullptr);
    frame.resize(1280, 800);
    frame.show();
    // Handles the events of showing the frame now, so that they do not fall into the first timed
    // period change.
    QApplication::processEvents();
    // The frame is driven through object names: renaming Chart1 or one of the two menu entries
    // there has to be followed here.
    QWidget *chart = frame.findChild<QWidget *>(QStringLiteral("Chart1"));
    const struct {
        const char *entry;
        // Two periods take turns, so each click changes the period. The mode must belong to the
        // same period as the menu entry, because the shell's statement is built from the mode.
        TFixedPeriodMode mode;
    } periods[] = {{"MenuItem_Period_LastYear", fpmLastYear}, {"MenuItem_Period_CurrentYear", fpmCurrentYear}};
    std::vector<double> program, shell;
    // Eight rounds of two periods give 16 pairs of figures; without the first round 14 remain.
    for (int i = 0; i < 8; ++i) {
        for (const auto &period : periods) {
            QAction *action = frame.findChild<QAction *>(QLatin1String(period.entry));
            const double ms = timeMs([&] {
                action->trigger();
                // repaint() paints before it returns, where update() would only queue the painting
                // and leave it out of the time.
                chart->repaint();
            });
            QDateTime von, bis;
            GetFixedPeriod(period.mode, von, bis, platform.now());
            const QString sql = shellSql(von, bis);
            const double shellMs = timeMs([&] { runShell(file, sql); });
            if (i > 0) { // the first round warms the file cache
                program.push_back(ms);
                shell.push_back(shellMs);
            }
        }
    }
    out << "Period change on 1,000,000 time entries, click to painted chart, median of " << program.size() << Qt::endl
        << QStringLiteral("  program %1 ms, sqlite3 shell %2 ms, ratio %3 (target <= 1.2)")
               .arg(median(program), 0, 'f', 1)
               .arg(median(shell), 0, 'f', 1)
               .arg(median(program) / median(shell), 0, 'f', 3)
        << Qt::endl;
    frame.close();
}

} // namespace

int main(int argc, char **argv)
{
    // Has to happen before QApplication is constructed, which picks the platform plugin. A value
    // set by the caller wins; otherwise the benchmark runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedPlatform platform;
    setPlatform(&platform);
    FormatSettings::install();
    paintBenchmark();

    const QString million = benchFolder(argc, argv) + QStringLiteral("/million.db");
    // 500 projects x 20 tasks x 100 entries per task = 1,000,000. An existing file is kept, so new
    // numbers take effect only after it is deleted. The evaluation benchmark uses the same file
    // name and needs the same arguments.
    makeDatabase(million,
                 {QStringLiteral("--projects"), QStringLiteral("500"), QStringLiteral("--tasks"), QStringLiteral("20"),
                  QStringLiteral("--entries"), QStringLiteral("100")});
    periodBenchmark(million, platform);
    // The platform is a local object, so it is taken out of use before main destroys it.
    setPlatform(nullptr);
    return 0;
}
