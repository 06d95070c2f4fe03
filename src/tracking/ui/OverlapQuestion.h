#pragma once

#include <QString>

class QWidget;
struct TimeEntry;

// Before a time entry is written: if it shares time with stored entries, the
// person sees them and decides.
namespace OverlapQuestion {

// True when aEntry may be written: it overlaps nothing but the entry ownID
// (the one being edited), or the answer was "Trotzdem speichern".
bool confirm(QWidget *owner, const TimeEntry &aEntry, const QString &ownID);

} // namespace OverlapQuestion
