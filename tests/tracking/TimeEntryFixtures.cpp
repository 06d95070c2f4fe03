/*
 * Fills and reads the tables the time-entry tests work on, and reports how the Tab key moves
 * through a window. Seeding and the failing-insert trigger go through the TestDatabase passed in,
 * while entries are read and stored with TQuery on the main connection, so a test needs its
 * database open first.
 */
#include "TimeEntryFixtures.h"

#include "data/TQuery.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

void seedProjectsAndTasks(TestDatabase &db)
{
    db.exec("INSERT INTO Projekte (Projekt_ID, PositionNr, Bezeichnung) VALUES ('PR000001', 1, 'Website')");
    db.exec("INSERT INTO Projekte (Projekt_ID, PositionNr, Bezeichnung) VALUES ('PR000002', 2, 'Buchhaltung')");
    db.exec("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung) VALUES "
            "('AG000001', 'PR000001', 1, 'Entwurf'), ('AG000002', 'PR000001', 2, 'Umsetzung'), "
            "('AG000004', 'PR000009', 4, 'Verwaist')");
    db.exec("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Bezeichnung, Fertig) VALUES "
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

void storeErfassung(const QStringList &columns)
{
    // No column names are given, so the values must follow the table's own column order. Where the
    // list is too short, value(i) yields an empty string.
    TQuery insert("INSERT INTO Erfassungen VALUES (:A, :B, :C, :D, :E, :F, :G, :H)");
    const QStringList names {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (int i = 0; i < names.size(); ++i)
        insert.Bind(names[i], columns.value(i));
    insert.Exec();
}

void failInserts(TestDatabase &db, const QString &message)
{
    // ABORT undoes the insert, and the trigger keeps failing inserts until FailInsert is dropped.
    db.exec(QStringLiteral("CREATE TRIGGER FailInsert BEFORE INSERT ON Erfassungen "
                           "BEGIN SELECT RAISE(ABORT, '%1'); END")
                .arg(message));
}

namespace {

// Starts at the widget itself and climbs; a null widget, as when nothing has focus, gives "?".
QString namedAncestor(QWidget *widget, const QStringList &names)
{
    for (QWidget *w = widget; w; w = w->parentWidget())
        if (names.contains(w->objectName()))
            return w->objectName();
    return QStringLiteral("?");
}

} // namespace

QStringList tabOrder(QWidget &window, const QStringList &names)
{
    // A date or time picker takes Tab through its own sections first; the
    // order that matters is the one of the fields.
    const auto focused = [&] { return namedAncestor(QApplication::focusWidget(), names); };
    QStringList visited {focused()};
    // One field can take several presses, so four per name are allowed: 9 names give at most 36,
    // which also ends the loop when focus is stuck.
    for (int presses = 0; visited.size() < names.size() && presses < 4 * names.size(); ++presses) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Tab);
        // Only a repeat of the last name is skipped, so a return to the first field is recorded.
        if (focused() != visited.last())
            visited << focused();
    }
    return visited;
}
