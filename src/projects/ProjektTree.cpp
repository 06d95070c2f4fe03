/*
 * Loads the projects and their tasks with two queries and joins them in memory. The projects
 * become nodes first, a hash then maps each key to its node's index, and each task is appended to
 * the node it finds there. Both orders come from the ORDER BY clauses; nothing is sorted
 * afterwards. The text helpers turn unreadable stored values into plain defaults instead of
 * failing.
 */
#include "projects/ProjektTree.h"

#include "common/ColorText.h"
#include "common/Unit_Func.h"
#include "data/TQuery.h"

#include <QDate>
#include <QHash>

namespace {

QList<ProjektNode> loadProjekte(const QString &bereichID)
{
    // Only the columns the tree shows: the driver converts every column of
    // every row, and the descriptions are the long ones.
    QString sql = QStringLiteral("SELECT Projekt_ID, PositionNr, Farbe, Bezeichnung FROM Projekte");
    // The placeholder exists only with this clause, so the Bind below depends on the same test.
    if (!bereichID.isEmpty())
        sql += QStringLiteral(" WHERE Bereich_ID = :BereichID");
    sql += QStringLiteral(" ORDER BY PositionNr");
    TQuery query(sql);
    if (!bereichID.isEmpty())
        query.Bind(QStringLiteral("BereichID"), bereichID);
    query.Exec();
    QList<ProjektNode> nodes;
    while (query.Next()) {
        ProjektNode node;
        node.Projekt.Data.ProjektID = query.AsText(QStringLiteral("Projekt_ID"));
        node.Projekt.Data.PositionNr = PositionFromText(query.AsText(QStringLiteral("PositionNr")));
        node.Projekt.Data.Farbe = ProjektFarbe(query.AsText(QStringLiteral("Farbe")));
        node.Projekt.Bezeichnung = query.AsText(QStringLiteral("Bezeichnung"));
        nodes.append(std::move(node));
    }
    return nodes;
}

} // namespace

QList<ProjektNode> LoadProjektTree(const QString &bereichID)
{
    QList<ProjektNode> nodes = loadProjekte(bereichID);
    // The first project of a key takes its tasks, as a search from the top would.
    QHash<QString, qsizetype> nodeOfProjekt;
    // The hash holds indexes into nodes, so from here on no node may be added, removed or moved.
    nodeOfProjekt.reserve(nodes.size());
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        // QHash::insert replaces an existing value, so without this test the last project of a
        // repeated key would win.
        if (!nodeOfProjekt.contains(nodes.at(i).Projekt.Data.ProjektID))
            nodeOfProjekt.insert(nodes.at(i).Projekt.Data.ProjektID, i);
    }

    // Tasks of all projects are read in one position order. Appending keeps that order within each
    // project: positions 1 and 3 of one project stay in sequence even with another project's 2
    // between them.
    TQuery query(QStringLiteral("SELECT Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung, Fertig FROM Aufgaben "
                                "ORDER BY PositionNr"));
    query.Exec();
    while (query.Next()) {
        const QString projektID = query.AsText(QStringLiteral("Projekt_ID"));
        // Skipped before the lookup, so that a task without a project cannot land on a project
        // whose key is blank too.
        if (projektID.trimmed().isEmpty())
            continue;
        const auto found = nodeOfProjekt.constFind(projektID);
        // With an area chosen, the tasks of projects in other areas end here.
        if (found == nodeOfProjekt.constEnd())
            continue;
        AufgabeRow row;
        row.Data.ProjektID = projektID;
        row.Data.AufgabeID = query.AsText(QStringLiteral("Aufgabe_ID"));
        row.Data.PositionNr = PositionFromText(query.AsText(QStringLiteral("PositionNr")));
        row.Data.Fertig = FertigFromText(query.AsText(QStringLiteral("Fertig")));
        row.Bezeichnung = query.AsText(QStringLiteral("Bezeichnung"));
        nodes[*found].Aufgaben.append(std::move(row));
    }
    return nodes;
}

int PositionFromText(const QString &text)
{
    bool ok = false;
    // " 7 " gives 7, while "", "7a" and a number too large for int give 0.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool FertigFromText(const QString &text)
{
    QDate date;
    // Only the success of the reading counts; the date itself is dropped.
    return TryDateTextToDate(text, date);
}

QString ProjektCountText(int count)
{
    // A negative count reads like zero.
    if (count <= 0)
        return QStringLiteral("Keine Projekte vorhanden");
    if (count == 1)
        return QStringLiteral("1 Projekt vorhanden");
    return QString::number(count) + QStringLiteral(" Projekte vorhanden");
}
