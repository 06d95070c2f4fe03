#pragma once

#include "transfer/ImportModel.h"

#include <QByteArray>

// KTimeTracker's storage file, an iCalendar file: its VTODOs are the tasks
// (RELATED-TO names the parent), its VEVENTs the spans of time booked on them
// (DTSTART/DTEND, RELATED-TO the task, COMMENT the notes). A top-level task is
// the project, its sub-tasks the tasks, deeper levels joined with " / ". An
// event is known by its UID. A correction (a negative
// X-KDE-ktimetracker-duration) is skipped as a length below zero. Times are
// local, as KTimeTracker writes them, unless they end in "Z" or name a TZID.
ImportData ReadKTimeTracker(const QByteArray &content);
