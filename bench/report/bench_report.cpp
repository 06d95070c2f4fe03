// Table report benchmark: building the pages and saving the PDF for 1,000,
// 10,000 and 50,000 rows, the time per 1,000 rows at each size (the cost must
// grow linearly), the time until the preview can show page 1, the peak memory
// of a process doing the whole job, and side by side with an office suite
// converting the same rows, written as our CSV export, to PDF in the same run
// (1, 1,000, 10,000 and 50,000 rows).
//
//   bench_report [--runs N] [--no-office] [--painter]   (figures: best of N runs, also the first;
//                                             --painter: PDF through the general painter)
//   bench_report --one ROWS FOLDER            (one job; prints its peak memory)

#include "evaluation/CsvExport.h"
#include "evaluation/TableReportBuilder.h"
#include "evaluation/page/ReportPainter.h"
#include "evaluation/pdf/ReportPdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

PdfWriterChoice pdfWriter = PdfWriterChoice::Fastest;

TableReport makeReport(int rowCount)
{
    TableReport report;
    report.title = QStringLiteral("Zeiterfassung Projekt Müller");
    report.headerLines
        = QStringList {QStringLiteral("Aufgabe: Entwurf der Startseite"), QStringLiteral("Fällig: 31.03.2024")};
    report.columns = {{QString(), 40, Qt::AlignRight},
                      {QStringLiteral("Start"), 130, Qt::AlignLeft},
                      {QStringLiteral("Ende"), 130, Qt::AlignLeft},
                      {QStringLiteral("Pause"), 70, Qt::AlignRight},
                      {QStringLiteral("Zeit"), 100, Qt::AlignRight},
                      {QStringLiteral("Tätigkeiten"), 400, Qt::AlignLeft}};
    for (int index = 0; index < rowCount; ++index) {
        const QString day = QStringLiteral("%1.%2.2024")
                                .arg(index % 28 + 1, 2, 10, QLatin1Char('0'))
                                .arg(index / 28 % 12 + 1, 2, 10, QLatin1Char('0'));
        report.rows.append(
            {day + QStringLiteral(" 08:00"), day + QStringLiteral(" 16:15"), QStringLiteral("00:30"),
             QStringLiteral("07 h 45 min"),
             QStringLiteral("Besprechung mit dem Kunden, Änderungen Nr. %1 eingearbeitet").arg(index + 1)});
    }
    return report;
}

struct Timing {
    double best = 0;
    double first = 0; // with a heap that has not yet grown to the job's size
};

Timing timeRuns(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    // Other work on the machine only ever adds time: the best run is the steadiest figure.
    return {*std::min_element(times.begin(), times.end()), times.front()};
}

double bestMs(int runs, const std::function<void()> &work)
{
    return timeRuns(runs, work).best;
}

struct OursResult {
    double buildMs = 0;
    double pdfMs = 0;
    double firstRunMs = 0; // build and PDF of the first run
    std::size_t pages = 0;
};

OursResult measureOurs(int rowCount, int runs, const QString &folder)
{
    const TableReport report = makeReport(rowCount);
    OursResult result;
    ReportDocument document;
    const Timing build = timeRuns(runs, [&] { document = BuildTableReport(report, Paper::A4Portrait); });
    result.pages = document.pages.size();
    const QString file = folder + QStringLiteral("/ours-%1.pdf").arg(rowCount);
    const Timing pdf = timeRuns(runs, [&] { SaveReportPdf(document, file, pdfWriter); });
    result.buildMs = build.best;
    result.pdfMs = pdf.best;
    result.firstRunMs = build.first + pdf.first;
    return result;
}

QString writeCsv(int rowCount, const QString &folder)
{
    const TableReport report = makeReport(rowCount);
    CsvTable table;
    for (const ReportColumn &column : report.columns)
        table.captions.append(column.caption);
    table.rows = report.rows;
    const QString file = folder + QStringLiteral("/rows-%1.csv").arg(rowCount);
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(BuildCsvFile(QStringList {report.title} + *report.headerLines, table));
    return file;
}

// One office conversion: CSV with ";" and '"' in Windows-1252 (text encoding 1).
bool convertWithOffice(const QString &office, const QString &csv, const QString &folder, const QString &profile)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(office,
                  {"-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString(), "--headless",
                   "--infilter=CSV:59,34,1,1", "--convert-to", "pdf", "--outdir", folder, csv});
    process.waitForFinished(600000);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Building the pages and drawing page 1 as the preview shows it, without the PDF.
double firstPageMs(int rowCount, int runs)
{
    const TableReport report = makeReport(rowCount);
    return bestMs(runs, [&] {
        const ReportDocument document = BuildTableReport(report, Paper::A4Portrait);
        ReportPainter::pageImage(document.pages.front(), QSize(800, 566));
    });
}

// A figure of this process's memory from /proc: "VmHWM" the high-water mark
// of its resident memory (not getrusage(): its maximum carries over from the
// parent through fork and exec), "VmRSS" what is resident now.
long memoryKilobytes(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

struct JobMemory {
    long peak = 0; // whole job
    long pageModel = 0; // what the built pages hold resident
};

// The whole job in a process of its own, so that its peak memory is its own.
JobMemory memoryOfJob(const QString &self, int rowCount, const QString &folder)
{
    QProcess process;
    QStringList arguments {"--one", QString::number(rowCount), folder};
    if (pdfWriter == PdfWriterChoice::GeneralPainter)
        arguments << QStringLiteral("--painter");
    process.start(self, arguments);
    process.waitForFinished(600000);
    const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
    return {figures.value(0).toLong(), figures.value(1).toLong()};
}

void printOurs(int rows, const OursResult &ours)
{
    const double perThousand = (ours.buildMs + ours.pdfMs) * 1000.0 / rows;
    std::printf("%-28s %7d rows %5zu pages  build %9.1f ms  pdf %9.1f ms  per 1,000 rows %8.1f ms\n",
                "Tempulin table report", rows, ours.pages, ours.buildMs, ours.pdfMs, perThousand);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains("--painter"))
        pdfWriter = PdfWriterChoice::GeneralPainter;
    const int runs = args.contains("--runs") ? args.value(args.indexOf("--runs") + 1).toInt() : 5;
    if (args.contains("--one")) {
        const int rows = args.value(args.indexOf("--one") + 1).toInt();
        const TableReport report = makeReport(rows);
        const long before = memoryKilobytes("VmRSS");
        const ReportDocument document = BuildTableReport(report, Paper::A4Portrait);
        const long pageModel = memoryKilobytes("VmRSS") - before;
        SaveReportPdf(document, args.value(args.indexOf("--one") + 2) + QStringLiteral("/one.pdf"), pdfWriter);
        std::printf("%ld %ld\n", memoryKilobytes("VmHWM"), pageModel);
        return 0;
    }
    QTemporaryDir folder;

    const OursResult small = measureOurs(1000, runs, folder.path());
    const OursResult large = measureOurs(10000, runs, folder.path());
    const OursResult huge = measureOurs(50000, runs, folder.path());
    printOurs(1000, small);
    printOurs(10000, large);
    printOurs(50000, huge);
    const double perSmall = (small.buildMs + small.pdfMs) / 1.0;
    const double perLarge = (large.buildMs + large.pdfMs) / 10.0;
    const double perHuge = (huge.buildMs + huge.pdfMs) / 50.0;
    std::printf("growth: per 1,000 rows at 10,000 / at 1,000 = %.2f, at 50,000 / at 1,000 = %.2f (1.00 is linear)\n",
                perLarge / perSmall, perHuge / perSmall);
    std::printf("first run (the heap still growing): 10,000 rows %.1f ms, 50,000 rows %.1f ms = %.2f x the best run\n",
                large.firstRunMs, huge.firstRunMs, huge.firstRunMs / (huge.buildMs + huge.pdfMs));
    const double firstPage = firstPageMs(10000, runs);
    std::printf("preview page 1 of 10,000 rows: %.1f ms = %.3f of the whole job to PDF\n", firstPage,
                firstPage / (large.buildMs + large.pdfMs));
    const JobMemory smallJob = memoryOfJob(app.applicationFilePath(), 1000, folder.path());
    const JobMemory largeJob = memoryOfJob(app.applicationFilePath(), 10000, folder.path());
    std::printf("peak resident memory of the whole job: 1,000 rows %ld KiB, 10,000 rows %ld KiB (ratio %.2f)\n",
                smallJob.peak, largeJob.peak, double(largeJob.peak) / double(std::max(1L, smallJob.peak)));
    std::printf("page model of 10,000 rows %ld KiB; 10,000 rows take %.2f of 2 x 1,000 rows + page model\n",
                largeJob.pageModel,
                double(largeJob.peak) / double(std::max(1L, 2 * smallJob.peak + largeJob.pageModel)));

    const QString office = QStandardPaths::findExecutable("soffice");
    if (args.contains("--no-office") || office.isEmpty()) {
        std::printf("office comparison skipped (%s)\n", office.isEmpty() ? "soffice not found" : "--no-office");
        return 0;
    }
    const QString profile = folder.path() + "/office-profile";
    // The first start creates the office profile; it is not part of the measurement.
    convertWithOffice(office, writeCsv(10, folder.path()), folder.path(), profile);
    const int officeRuns = runs;
    std::vector<double> officeMs;
    for (const int rows : {1, 1000, 10000, 50000}) {
        const QString csv = writeCsv(rows, folder.path());
        bool ok = true;
        const double ms
            = bestMs(officeRuns, [&] { ok = convertWithOffice(office, csv, folder.path(), profile) && ok; });
        if (!ok) {
            std::printf("office conversion of %d rows failed\n", rows);
            return 1;
        }
        officeMs.push_back(ms);
        std::printf("%-28s %7d rows  csv to pdf %9.1f ms\n", "office suite (soffice)", rows, ms);
    }
    const double oursSmall = small.buildMs + small.pdfMs;
    const double oursLarge = large.buildMs + large.pdfMs;
    std::printf("ratio Tempulin / office, whole job:   1,000 rows %.3f   10,000 rows %.3f\n", oursSmall / officeMs[1],
                oursLarge / officeMs[2]);
    // The office suite's start-up (the 1-row run) hides its per-row cost; compare that too.
    // Its start-up also varies by a second or so between runs, which over
    // 9,000 rows can halve or double the figure; over 49,000 rows it settles.
    const double officePerThousand = (officeMs[2] - officeMs[1]) / 9.0;
    const double oursPerThousand = (oursLarge - oursSmall) / 9.0;
    std::printf("per 1,000 further rows from 1,000 to 10,000: Tempulin %.1f ms, office %.1f ms, ratio %.3f\n",
                oursPerThousand, officePerThousand, oursPerThousand / officePerThousand);
    const double oursHuge = huge.buildMs + huge.pdfMs;
    const double officeWide = (officeMs[3] - officeMs[1]) / 49.0;
    const double oursWide = (oursHuge - oursSmall) / 49.0;
    std::printf("per 1,000 further rows from 1,000 to 50,000: Tempulin %.1f ms, office %.1f ms, ratio %.3f\n", oursWide,
                officeWide, oursWide / officeWide);
    return 0;
}
