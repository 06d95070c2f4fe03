/*
 * Looks up the stored entries that overlap the given one and, if there are any, shows them with
 * the choice to save anyway or go back. The list holds at most five entries, the default limit of
 * find().
 */
#include "tracking/ui/OverlapQuestion.h"

#include "tracking/TimeEntrySave.h"
#include "tracking/TimeOverlaps.h"
#include "tracking/ui/ChoiceDialog.h"

namespace OverlapQuestion {

bool confirm(QWidget *owner, const TimeEntry &entry, const QString &ownID)
{
    const QDateTime start(entry.startDate, entry.startTime);
    const QDateTime end(entry.endDate, entry.endTime);
    const std::vector<OverlappingEntry> overlaps = TimeOverlaps::find(start, end, ownID);
    if (overlaps.empty())
        return true;
    ChoiceDialog question(owner, QStringLiteral("DLG_Overlap"), QStringLiteral("Warnung"),
                          TimeOverlaps::message(overlaps),
                          {{QStringLiteral("Button_SaveAnyway"), QStringLiteral("Trotzdem speichern")},
                           {QStringLiteral("Button_Back"), QStringLiteral("Zurück")}});
    // Only the first button permits the write: 1 (back) and -1 (no button clicked) both count as
    // no.
    return question.ask() == 0;
}

} // namespace OverlapQuestion
