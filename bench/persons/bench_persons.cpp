// Times the persons page filling its list from 10,000 persons against a bare
// fill of the same rows into the same list control, in the same run.
//
//   bench_persons [FOLDER]
//
// The bare fill reads the same columns with a plain query and adds the rows in
// one go, without payloads or the page's text rules: the floor any list of
// these rows costs. Both take turns, so load on the machine hits both alike.
#include "BenchSupport.h"

#include "common/Unit_Var.h"
#include "contacts/PersonRecords.h"
#include "contacts/ui/Unit_Frame_Personen.h"
#include "controls/lists/BRVDsgListView.h"
#include "data/MainConnection.h"
#include "platform/ScriptedPlatform.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

constexpr int Persons = 10000;
constexpr int Runs = 9;

void bareFill(TBRVDsgListView &list)
{
    list.clear();
    QSqlQuery query(MainConnection());
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT Art, Firma, Nachname, Vorname, Plz, Ort, Strasse FROM Personen "
                              "ORDER BY PositionNr"));
    QList<QTreeWidgetItem *> items;
    while (query.next()) {
        items.append(new QTreeWidgetItem({QString(), query.value(0).toString(), query.value(1).toString(),
                                          query.value(2).toString() + QStringLiteral(", ") + query.value(3).toString(),
                                          query.value(4).toString() + QLatin1Char(' ') + query.value(5).toString()
                                              + QStringLiteral(", ") + query.value(6).toString()}));
    }
    list.addTopLevelItems(items);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = benchFolder(argc, argv);
    const QString file = folder + QStringLiteral("/persons-10000.db");
    makeDatabase(file,
                 {QStringLiteral("--persons"), QString::number(Persons), QStringLiteral("--projects"),
                  QStringLiteral("0"), QStringLiteral("--areas"), QStringLiteral("0")});

    ScriptedPlatform platform;
    setPlatform(&platform);
    OpenMainConnection(file);
    {
        TFrame_Personen frame(nullptr); // fills once: warms the file cache for both
        frame.resize(1000, 600);
        TBRVDsgListView bare;
        bare.resize(1000, 600);
        for (int c = 0; c < 5; ++c)
            bare.AddColumn(QString(), c == 0 ? 30 : 160);
        bare.setIndexDraw(true);

        std::vector<double> page, floor;
        for (int i = 0; i < Runs; ++i) {
            floor.push_back(timeMs([&] { bareFill(bare); }));
            page.push_back(timeMs([&] { frame.LadePersonen(); }));
        }
        std::vector<double> rowsOnly;
        for (int i = 0; i < Runs; ++i)
            rowsOnly.push_back(timeMs([&] { (void)LoadPersonRows(); }));
        const double p = median(page);
        const double b = median(floor);
        QTextStream(stdout) << QStringLiteral("Persons page filled with %1 persons: page %2 ms, bare fill of the same "
                                              "list control %3 ms, ratio %4 (median of %5)")
                                   .arg(bare.topLevelItemCount())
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
