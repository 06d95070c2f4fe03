#include "TimeEntryFixtures.h"

#include "data/TQuery.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

void seedProjectsAndTasks(TestDatabase &aDb)
{
    aDb.exec("INSERT INTO Projekte (Projekt_ID, PositionNr, Bezeichnung) VALUES ('PR000001', 1, 'Website')");
    aDb.exec("INSERT INTO Projekte (Projekt_ID, PositionNr, Bezeichnung) VALUES ('PR000002', 2, 'Buchhaltung')");
    aDb.exec("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung) VALUES "
             "('AG000001', 'PR000001', 1, 'Entwurf'), ('AG000002', 'PR000001', 2, 'Umsetzung'), "
             "('AG000004', 'PR000009', 4, 'Verwaist')");
    aDb.exec("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung, Fertig) VALUES "
             "('AG000003', 'PR000002', 3, 'Belege', '2024-01-31')");
}

QStringList erfassungRows()
{
    TQuery query("SELECT * FROM Erfassungen ORDER BY Erfassung_ID");
    query.Exec();
    QStringList rows;
    const QStringList columns {"Erfassung_ID", "Aufgabe_ID", "VonDatum", "VonZeit",
                               "BisDatum",     "BisZeit",    "Pause",    "Taetigkeiten"};
    while (query.Next()) {
        QStringList values;
        for (const QString &column : columns)
            values << query.AsText(column);
        rows << values.join('|');
    }
    return rows;
}

void storeErfassung(const QStringList &aColumns)
{
    TQuery insert("INSERT INTO Erfassungen VALUES (:A, :B, :C, :D, :E, :F, :G, :H)");
    const QStringList names {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (int i = 0; i < names.size(); ++i)
        insert.Bind(names[i], aColumns.value(i));
    insert.Exec();
}

void failInserts(TestDatabase &aDb, const QString &aMessage)
{
    aDb.exec(QStringLiteral("CREATE TRIGGER FailInsert BEFORE INSERT ON Erfassungen "
                            "BEGIN SELECT RAISE(ABORT, '%1'); END")
                 .arg(aMessage));
}

namespace {

QString namedAncestor(QWidget *aWidget, const QStringList &aNames)
{
    for (QWidget *w = aWidget; w; w = w->parentWidget())
        if (aNames.contains(w->objectName()))
            return w->objectName();
    return QStringLiteral("?");
}

} // namespace

QStringList tabOrder(QWidget &aWindow, const QStringList &aNames)
{
    // A date or time picker takes Tab through its own sections first; the
    // order that matters is the one of the fields.
    const auto focused = [&] { return namedAncestor(QApplication::focusWidget(), aNames); };
    QStringList visited {focused()};
    for (int presses = 0; visited.size() < aNames.size() && presses < 4 * aNames.size(); ++presses) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &aWindow, Qt::Key_Tab);
        if (focused() != visited.last())
            visited << focused();
    }
    return visited;
}
