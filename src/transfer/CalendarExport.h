#pragma once

#include <QByteArray>
#include <QDate>
#include <QSqlDatabase>
#include <QTimeZone>

// "Als Kalender exportieren": the time entries that begin within from..to
// (both days included) as an iCalendar file for calendar programs. One VEVENT
// per entry, summary "Projekt: Aufgabe", description the Tätigkeiten, times in
// local time with the zone's TZID and a VTIMEZONE of its clock changes.
QByteArray ExportCalendar(QSqlDatabase connection, const QDate &from, const QDate &to,
                          const QTimeZone &zone = QTimeZone::systemTimeZone());
