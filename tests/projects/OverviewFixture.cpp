/*
 * Fills the tables with areas, projects and tasks whose positions, colours and dates range from
 * well formed to unreadable. The standard file writes its areas directly and passes each project
 * and task to the two insert functions. These build the SQL text themselves, with the texts quoted
 * by one shared helper.
 */
#include "OverviewFixture.h"

namespace {

// A value of the fixture: NULL stays SQL, anything else becomes a quoted text.
QString sqlValue(const QString &value)
{
    // An empty value becomes '' and so an empty text, not NULL. A quote inside is doubled: O'Neil
    // becomes 'O''Neil'.
    if (value == QLatin1String("NULL"))
        return value;
    return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

void insertProjekt(TestDatabase &db, const QString &id, const QString &bereichID, const QString &positionNr,
                   const QString &farbe, const QString &bezeichnung)
{
    // The position goes in unquoted, so the caller decides its type: 2 is a number, 'x' with its
    // quotes a text. Handing all values to a single arg() call keeps a percent sign in one of them
    // from being taken for a placeholder.
    db.exec(QStringLiteral("INSERT INTO Projekte (Projekt_ID, Bereich_ID, PositionNr, Farbe, Bezeichnung, "
                           "Stundenlohn, Nummer, Beschreibung, Auftraggeber_ID, Auftragnehmer_ID) "
                           "VALUES (%1, %2, %3, %4, %5, '', '', '', '', '')")
                .arg(sqlValue(id), sqlValue(bereichID), positionNr, sqlValue(farbe), sqlValue(bezeichnung)));
}

void insertAufgabe(TestDatabase &db, const QString &id, const QString &projektID, const QString &positionNr,
                   const QString &fertig, const QString &bezeichnung)
{
    db.exec(QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Fertig, Bezeichnung) "
                           "VALUES (%1, %2, %3, %4, %5)")
                .arg(sqlValue(id), sqlValue(projektID), positionNr, sqlValue(fertig), sqlValue(bezeichnung)));
}

void fillOverview(TestDatabase &db)
{
    db.exec(QStringLiteral("INSERT INTO Bereiche VALUES ('BR000001', 1, 'Bau', ''), ('BR000002', 2, 'Büro', '')"));
    insertProjekt(db, QStringLiteral("PR000001"), QStringLiteral("BR000001"), QStringLiteral("2"),
                  QStringLiteral("clRed"), QStringLiteral("Neubau Halle"));
    insertProjekt(db, QStringLiteral("PR000002"), QStringLiteral("BR000002"), QStringLiteral("1"), QString(),
                  QStringLiteral("Website"));
    insertProjekt(db, QStringLiteral("PR000003"), QStringLiteral("BR000001"), QStringLiteral("'x'"),
                  QStringLiteral("grünlich"), QStringLiteral("Dach"));
    insertProjekt(db, QStringLiteral("PR000004"), QString(), QStringLiteral("NULL"), QStringLiteral("$00008000"),
                  QStringLiteral("Intern"));
    // The tasks of PR000001 go in with positions 3, 1, 2. A reader that kept the order of
    // insertion would list "Rohbau" first instead of "Bauantrag stellen".
    insertAufgabe(db, QStringLiteral("AG000001"), QStringLiteral("PR000001"), QStringLiteral("3"),
                  QStringLiteral("NULL"), QStringLiteral("Rohbau"));
    insertAufgabe(db, QStringLiteral("AG000002"), QStringLiteral("PR000001"), QStringLiteral("1"),
                  QStringLiteral("2024-03-05"), QStringLiteral("Bauantrag stellen"));
    insertAufgabe(db, QStringLiteral("AG000003"), QStringLiteral("PR000001"), QStringLiteral("2"),
                  QStringLiteral("bald"), QStringLiteral("Statik"));
    // The date is in day-first form with a two-digit year, unlike the stored form of AG000002.
    insertAufgabe(db, QStringLiteral("AG000004"), QStringLiteral("PR000002"), QStringLiteral("1"),
                  QStringLiteral("5.3.24"), QStringLiteral("Entwurf"));
    insertAufgabe(db, QStringLiteral("AG000005"), QString(), QStringLiteral("1"), QString(),
                  QStringLiteral("ohne Projekt"));
    insertAufgabe(db, QStringLiteral("AG000006"), QStringLiteral("   "), QStringLiteral("1"), QString(),
                  QStringLiteral("leeres Projekt"));
    // The key is well formed but belongs to no project, so a test for blank keys alone would miss
    // this orphan.
    insertAufgabe(db, QStringLiteral("AG000007"), QStringLiteral("PR000099"), QStringLiteral("1"), QString(),
                  QStringLiteral("verwaist"));
}
