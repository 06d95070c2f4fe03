#include "tracking/ui/OverlapQuestion.h"

#include "tracking/TimeEntrySave.h"
#include "tracking/TimeOverlaps.h"
#include "tracking/ui/ChoiceDialog.h"

namespace OverlapQuestion {

bool confirm(QWidget *aOwner, const TimeEntry &aEntry, const QString &aOwnID)
{
    const QDateTime start(aEntry.startDate, aEntry.startTime);
    const QDateTime end(aEntry.endDate, aEntry.endTime);
    const std::vector<OverlappingEntry> overlaps = TimeOverlaps::Find(start, end, aOwnID);
    if (overlaps.empty())
        return true;
    ChoiceDialog question(aOwner, QStringLiteral("DLG_Overlap"), QStringLiteral("Warnung"),
                          TimeOverlaps::Message(overlaps),
                          {{QStringLiteral("Button_SaveAnyway"), QStringLiteral("Trotzdem speichern")},
                           {QStringLiteral("Button_Back"), QStringLiteral("Zurück")}});
    return question.ask() == 0;
}

} // namespace OverlapQuestion
