#include "OverviewFixture.h"

namespace {

// A value of the fixture: NULL stays SQL, anything else becomes a quoted text.
QString sqlValue(const QString &aValue)
{
    if (aValue == QLatin1String("NULL"))
        return aValue;
    return QLatin1Char('\'') + QString(aValue).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace

void insertProjekt(TestDatabase &aDb, const QString &aID, const QString &aBereichID, const QString &aPositionNr,
                   const QString &aFarbe, const QString &aBezeichnung)
{
    aDb.exec(QStringLiteral("INSERT INTO Projekte (Projekt_ID, Bereich_ID, PositionNr, Farbe, Bezeichnung, "
                            "Stundenlohn, Nummer, Beschreibung, Auftraggeber_ID, Auftragnehmer_ID) "
                            "VALUES (%1, %2, %3, %4, %5, '', '', '', '', '')")
                 .arg(sqlValue(aID), sqlValue(aBereichID), aPositionNr, sqlValue(aFarbe), sqlValue(aBezeichnung)));
}

void insertAufgabe(TestDatabase &aDb, const QString &aID, const QString &aProjektID, const QString &aPositionNr,
                   const QString &aFertig, const QString &aBezeichnung)
{
    aDb.exec(QStringLiteral("INSERT INTO Aufgaben (Aufgabe_ID, Projekt_ID, PositionNr, Fertig, Bezeichnung) "
                            "VALUES (%1, %2, %3, %4, %5)")
                 .arg(sqlValue(aID), sqlValue(aProjektID), aPositionNr, sqlValue(aFertig), sqlValue(aBezeichnung)));
}

void fillOverview(TestDatabase &aDb)
{
    aDb.exec(QStringLiteral("INSERT INTO Bereiche VALUES ('BR000001', 1, 'Bau', ''), ('BR000002', 2, 'Büro', '')"));
    insertProjekt(aDb, QStringLiteral("PR000001"), QStringLiteral("BR000001"), QStringLiteral("2"),
                  QStringLiteral("clRed"), QStringLiteral("Neubau Halle"));
    insertProjekt(aDb, QStringLiteral("PR000002"), QStringLiteral("BR000002"), QStringLiteral("1"), QString(),
                  QStringLiteral("Website"));
    insertProjekt(aDb, QStringLiteral("PR000003"), QStringLiteral("BR000001"), QStringLiteral("'x'"),
                  QStringLiteral("grünlich"), QStringLiteral("Dach"));
    insertProjekt(aDb, QStringLiteral("PR000004"), QString(), QStringLiteral("NULL"), QStringLiteral("$00008000"),
                  QStringLiteral("Intern"));
    insertAufgabe(aDb, QStringLiteral("AG000001"), QStringLiteral("PR000001"), QStringLiteral("3"),
                  QStringLiteral("NULL"), QStringLiteral("Rohbau"));
    insertAufgabe(aDb, QStringLiteral("AG000002"), QStringLiteral("PR000001"), QStringLiteral("1"),
                  QStringLiteral("2024-03-05"), QStringLiteral("Bauantrag stellen"));
    insertAufgabe(aDb, QStringLiteral("AG000003"), QStringLiteral("PR000001"), QStringLiteral("2"),
                  QStringLiteral("bald"), QStringLiteral("Statik"));
    insertAufgabe(aDb, QStringLiteral("AG000004"), QStringLiteral("PR000002"), QStringLiteral("1"),
                  QStringLiteral("5.3.24"), QStringLiteral("Entwurf"));
    insertAufgabe(aDb, QStringLiteral("AG000005"), QString(), QStringLiteral("1"), QString(),
                  QStringLiteral("ohne Projekt"));
    insertAufgabe(aDb, QStringLiteral("AG000006"), QStringLiteral("   "), QStringLiteral("1"), QString(),
                  QStringLiteral("leeres Projekt"));
    insertAufgabe(aDb, QStringLiteral("AG000007"), QStringLiteral("PR000099"), QStringLiteral("1"), QString(),
                  QStringLiteral("verwaist"));
}
