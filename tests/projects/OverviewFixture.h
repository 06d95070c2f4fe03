#pragma once

#include "TestDatabase.h"

#include <QString>

// Rows written straight into the tables, garbage included, as a damaged file
// or another version of the program may have left them. positionNr is an SQL
// literal ("2", "'x'", "NULL"); the text "NULL" stands for NULL elsewhere too.
void insertProjekt(TestDatabase &db, const QString &id, const QString &bereichID, const QString &positionNr,
                   const QString &farbe, const QString &bezeichnung);
void insertAufgabe(TestDatabase &db, const QString &id, const QString &projektID, const QString &positionNr,
                   const QString &fertig, const QString &bezeichnung);

// The overview's standard file: two areas, four projects and their tasks,
// three orphan tasks.
//   BR000001 "Bau":    PR000001 "Neubau Halle" (pos 2, clRed),
//                      PR000003 "Dach" (pos 'x', colour garbage)
//   BR000002 "Büro":   PR000002 "Website" (pos 1, no colour)
//   no area:           PR000004 "Intern" (pos NULL, "$00008000")
// Tasks of PR000001 in position order: "Bauantrag stellen" (done), "Statik"
// (open, Fertig garbage), "Rohbau" (open); PR000002: "Entwurf" (done, shown
// date). Orphans: blank, blanks only and a missing project.
void fillOverview(TestDatabase &db);
