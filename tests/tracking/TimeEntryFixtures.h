#pragma once

#include "TestDatabase.h"

#include <QString>
#include <QStringList>

class QWidget;

// Two projects with tasks, as the time-entry dialogs meet them:
//   PR000001 "Website"     AG000001 "Entwurf", AG000002 "Umsetzung"
//   PR000002 "Buchhaltung" AG000003 "Belege" (done)
//   AG000004 "Verwaist" belongs to a project that no longer exists.
void seedProjectsAndTasks(TestDatabase &db);

// Every column of every row of Erfassungen (main connection), "|" between the columns, by key.
QStringList erfassungRows();

// Stores a row exactly as given, for the readers' tests.
void storeErfassung(const QStringList &columns);

// Makes every insert into Erfassungen fail with message, as a full disk would.
void failInserts(TestDatabase &db, const QString &message);

// The object names of the fields the Tab key visits, starting at the focused one,
// until as many as names were seen.
QStringList tabOrder(QWidget &window, const QStringList &names);
