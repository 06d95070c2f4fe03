// Times the projects page coming up with 2,000 projects and 40,000 tasks
// (creating the page and filling its tree) against a bare fill of the same rows
// into a plain tree control, in the same run.
//
//   bench_projects_overview [FOLDER]
//
// The bare fill runs the same two queries, hangs each task under its project
// through a hash and adds the rows in one go, without payloads, area filter,
// drawing or details: the floor any tree of these rows costs. Both take turns,
// so load on the machine hits both alike.
#include "BenchSupport.h"

#include "data/MainConnection.h"
#include "platform/ScriptedPlatform.h"
#include "projects/ProjektTree.h"
#include "projects/ui/Unit_Frame_Projekte.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSqlQuery>
#include <QTextStream>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int Projects = 2000;
constexpr int TasksPerProject = 20;
constexpr int Runs = 7;

int bareFill(QTreeWidget &tree)
{
    QSqlQuery projects(MainConnection());
    projects.setForwardOnly(true);
    projects.exec(QStringLiteral("SELECT Projekt_ID, Bezeichnung FROM Projekte ORDER BY PositionNr"));
    QList<QTreeWidgetItem *> items;
    QHash<QString, QTreeWidgetItem *> byKey;
    while (projects.next()) {
        auto *item = new QTreeWidgetItem(QStringList(projects.value(1).toString()));
        byKey.insert(projects.value(0).toString(), item);
        items.append(item);
    }
    QSqlQuery tasks(MainConnection());
    tasks.setForwardOnly(true);
    tasks.exec(QStringLiteral("SELECT Projekt_ID, Bezeichnung FROM Aufgaben ORDER BY PositionNr"));
    int count = 0;
    while (tasks.next()) {
        if (QTreeWidgetItem *parent = byKey.value(tasks.value(0).toString())) {
            new QTreeWidgetItem(parent, QStringList(tasks.value(1).toString()));
            ++count;
        }
    }
    tree.addTopLevelItems(items);
    return count;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = benchFolder(argc, argv);
    const QString file = folder + QStringLiteral("/projects-2000x20.db");
    makeDatabase(file,
                 {QStringLiteral("--projects"), QString::number(Projects), QStringLiteral("--tasks"),
                  QString::number(TasksPerProject), QStringLiteral("--entries"), QStringLiteral("0")});

    ScriptedPlatform platform;
    setPlatform(&platform);
    OpenMainConnection(file);
    {
        int tasks = 0;
        {
            QTreeWidget warm; // warms the file cache for both
            bareFill(warm);
        }
        std::vector<double> page, floor;
        int projects = 0;
        for (int i = 0; i < Runs; ++i) {
            // Like the page, the bare tree is new each time; removing it is not timed for either.
            std::unique_ptr<QTreeWidget> bare;
            floor.push_back(timeMs([&] {
                bare = std::make_unique<QTreeWidget>();
                tasks = bareFill(*bare);
            }));
            std::unique_ptr<TFrame_Projekte> frame;
            page.push_back(timeMs([&] { frame = std::make_unique<TFrame_Projekte>(nullptr); }));
            projects = frame->findChild<QTreeWidget *>(QStringLiteral("TreeView_Projekte"))->topLevelItemCount();
        }
        std::vector<double> rowsOnly;
        for (int i = 0; i < Runs; ++i)
            rowsOnly.push_back(timeMs([&] { (void)LoadProjektTree(QString()); }));
        const double p = median(page);
        const double b = median(floor);
        QTextStream(stdout) << QStringLiteral("Projects page with %1 projects and %2 tasks: creating the page and "
                                              "filling its tree %3 ms, bare tree fill of the same rows %4 ms, "
                                              "ratio %5 (median of %6)")
                                   .arg(projects)
                                   .arg(tasks)
                                   .arg(p, 0, 'f', 1)
                                   .arg(b, 0, 'f', 1)
                                   .arg(p / b, 0, 'f', 2)
                                   .arg(Runs)
                            << Qt::endl;
        QTextStream(stdout) << QStringLiteral("  of which reading the rows %1 ms").arg(median(rowsOnly), 0, 'f', 1)
                            << Qt::endl;
    }
    RemoveMainConnection();
    setPlatform(nullptr);
    return 0;
}
