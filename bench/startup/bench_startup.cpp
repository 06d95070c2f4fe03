// Times the program's start to its first shown page on a database of a million
// time entries against a bare Qt window started the same way in the same run,
// and the home page beside the tile menu drawn from that database.
//
//   xvfb-run -a bench_startup [FOLDER]
//
// Under a display (as above) the starts go through X11 with the desktop's icon
// theme, as a user's do; without one they run offscreen, where no symbol is
// found and the program's start is cheaper than a user's.
//
// Each start is a fresh process of this binary ("--child bare|program"), so
// both sides pay the same process and Qt start-up; the child reports when its
// window has been painted, the parent measures from the spawn to that line.
// The program's start is its own (RunProgram), with the scripted platform.
#include "BenchSupport.h"

#include "app/ProgramRun.h"
#include "app/Unit_HomePage.h"
#include "app/Unit_Tempulin.h"
#include "common/Unit_Var.h"
#include "data/MainConnection.h"
#include "platform/ScriptedPlatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

namespace {

QTextStream out(stdout);

// Says "shown" once the window has really been painted.
class PaintWatch final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !FDone) {
            FDone = true;
            QTimer::singleShot(0, [] {
                // With the processor time the start took so far: steadier than
                // the wall time on a machine shared with other work.
                // and its part in the kernel (files, memory, the display's socket).
                timespec cpu {};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
                rusage usage {};
                getrusage(RUSAGE_SELF, &usage);
                QTextStream(stdout) << "shown " << double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6 << ' '
                                    << double(usage.ru_stime.tv_sec) * 1e3 + double(usage.ru_stime.tv_usec) / 1e3
                                    << Qt::endl;
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool FDone = false;
};

int runBare(int argc, char **argv, bool withText)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1000, 700);
    // With a line of text the window pays for the font database, as any
    // window that shows words does.
    QWidget *central = withText ? new QLabel(QStringLiteral("Tempulin"), &window) : new QWidget(&window);
    window.setCentralWidget(central);
    PaintWatch watch;
    central->installEventFilter(&watch);
    window.show();
    return QApplication::exec();
}

int runProgram(int argc, char **argv, const QString &home)
{
    ProgramRunOptions options;
    options.makePlatform = [home] {
        auto platform = std::make_unique<ScriptedPlatform>();
        platform->appData = home + QStringLiteral("/config/");
        platform->documents = home + QStringLiteral("/docs/");
        platform->program = home + QStringLiteral("/prog/");
        platform->printers = {QStringLiteral("PDF")};
        platform->defaultPrinter = 0;
        return platform;
    };
    PaintWatch watch;
    QTimer poll;
    // The first page is shown once the window is; its painting ends the start.
    options.shown = [&](TForm_Tempulin &window) {
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (window.activeFrame()) {
                window.activeFrame()->installEventFilter(&watch);
                window.activeFrame()->update();
                poll.stop();
            }
        });
        poll.start(0);
    };
    return RunProgram(argc, argv, options);
}

struct Start {
    double WallMs = 0;
    double CpuMs = 0;
    double SystemMs = 0; // of CpuMs
};

Start startOnce(const QString &mode, const QString &home)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode, home});
    // Until the window is painted; what the program does when it ends is not start-up.
    QByteArray said;
    while (!said.contains("shown") && child.waitForReadyRead(60000))
        said += child.readAllStandardOutput();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!said.contains("shown") || !child.waitForFinished(60000))
        qFatal("child %s failed: %s", qPrintable(mode), child.readAllStandardError().constData());
    const QList<QByteArray> figures = said.mid(said.indexOf("shown")).split('\n').first().trimmed().split(' ');
    return {ms, figures.value(1).toDouble(), figures.value(2).toDouble()};
}

void makeHome(const QString &home, const QString &database)
{
    const QString target = home + QStringLiteral("/docs/Tempulin/Tempulin.db");
    if (QFile::exists(target))
        return;
    QDir().mkpath(home + QStringLiteral("/docs/Tempulin"));
    QDir().mkpath(home + QStringLiteral("/prog/help"));
    QFile help(home + QStringLiteral("/prog/help/index.html"));
    if (help.open(QIODevice::WriteOnly))
        help.write("<html></html>");
    makeDatabase(database,
                 {QStringLiteral("--projects"), QStringLiteral("500"), QStringLiteral("--tasks"), QStringLiteral("20"),
                  QStringLiteral("--entries"), QStringLiteral("100")});
    if (!QFile::copy(database, target))
        qFatal("cannot copy the database");
}

template<typename F> double medianMs(int runs, F work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(times);
}

void homePage(const QString &home)
{
    ScriptedPlatform platform;
    setPlatform(&platform);
    OpenMainConnection(home + QStringLiteral("/docs/Tempulin/Tempulin.db"));
    HomePageContent content;
    const double query = medianMs(20, [&] { content = LadeHomePage(); });
    QImage page(900, 600, QImage::Format_RGB32);
    page.setDotsPerMeterX(3780);
    page.setDotsPerMeterY(3780);
    const double paint = medianMs(20, [&] { PaintHomePage(page, content); });
    out << QStringLiteral("Home page on 1,000,000 entries: queries %1 ms, drawing %2 ms, together %3 ms (median of 20)")
               .arg(query, 0, 'f', 2)
               .arg(paint, 0, 'f', 2)
               .arg(query + paint, 0, 'f', 2)
        << Qt::endl;
    RemoveMainConnection();
    setPlatform(nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && QByteArray(argv[1]) == "--child") {
        const QByteArray mode = argv[2];
        if (mode == "bare" || mode == "text")
            return runBare(argc, argv, mode == "text");
        return runProgram(argc, argv, QString::fromLocal8Bit(argv[3]));
    }
    // With a display (xvfb-run) every start goes through X11 and finds the
    // desktop's icon theme, as a user's does; the offscreen platform knows no
    // icon theme, so there the symbols are never looked up.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = benchFolder(argc, argv);
    const QString home = folder + QStringLiteral("/startup-home");
    makeHome(home, folder + QStringLiteral("/million.db"));

    // A start runs measurably faster after the bare window's start than after
    // one that showed text (the same binary, its own processor time included),
    // so a fixed order would favour whoever follows the bare window. The three
    // take every order in turn: each follows each of the others equally often.
    // One start differs from the next by a sixth on a shared two-core machine;
    // the median of 36 starts per kind holds the ratio to a few hundredths
    // from run to run, where 12 let it wander by a tenth.
    constexpr int Runs = 36;
    std::map<QString, std::vector<Start>> starts;
    std::array<QString, 3> order {QStringLiteral("bare"), QStringLiteral("program"), QStringLiteral("text")};
    startOnce(QStringLiteral("program"), home); // warm the file cache for all
    for (int i = 0; i < Runs; ++i) {
        std::next_permutation(order.begin(), order.end());
        for (const QString &mode : order)
            starts[mode].push_back(startOnce(mode, home));
    }
    const auto medianOf = [&](const char *mode, double Start::*figure) {
        std::vector<double> values;
        for (const Start &start : starts[QLatin1String(mode)])
            values.push_back(start.*figure);
        return median(values);
    };
    const double b = medianOf("bare", &Start::WallMs);
    const double t = medianOf("text", &Start::WallMs);
    const double p = medianOf("program", &Start::WallMs);
    const double tc = medianOf("text", &Start::CpuMs);
    const double pc = medianOf("program", &Start::CpuMs);
    out << QStringLiteral("Start to the first shown page, 1,000,000 entries: program %1 ms, bare Qt window %2 ms "
                          "(ratio %3), bare window with a line of text %4 ms (ratio %5); median of %6")
               .arg(p, 0, 'f', 1)
               .arg(b, 0, 'f', 1)
               .arg(p / b, 0, 'f', 2)
               .arg(t, 0, 'f', 1)
               .arg(p / t, 0, 'f', 2)
               .arg(Runs)
        << Qt::endl;
    out << QStringLiteral("  processor time to that point: program %1 ms, bare window with a line of text %2 ms "
                          "(ratio %3); of it in the kernel: %4 ms and %5 ms")
               .arg(pc, 0, 'f', 1)
               .arg(tc, 0, 'f', 1)
               .arg(pc / tc, 0, 'f', 2)
               .arg(medianOf("program", &Start::SystemMs), 0, 'f', 1)
               .arg(medianOf("text", &Start::SystemMs), 0, 'f', 1)
        << Qt::endl;
    homePage(home);
    return 0;
}
