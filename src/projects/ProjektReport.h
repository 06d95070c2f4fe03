#pragma once

#include <QString>
#include <QStringList>

// The lines of a project's text report: the project's data, its tasks in the
// order of their positions and, when time was booked, the "Zeit- und
// Lohnberechnung" block. currency follows the rate and the wage. Database
// errors are thrown as TDatabaseError.
QStringList ProjektReportLines(const QString &projektID, const QString &currency);
