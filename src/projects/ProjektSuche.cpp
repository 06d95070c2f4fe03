/*
 * Searches a two-level tree by giving its rows running numbers, each project followed by its
 * tasks. FindNextRow returns such a number and RowAt turns it back into a model index, so both
 * must count alike. Passing the last hit back as lastIndex continues the search, and -1 starts it
 * at the top.
 */
#include "projects/ProjektSuche.h"

#include <QAbstractItemModel>

namespace {

bool inScope(SuchBereich bereich, bool isProjekt)
{
    switch (bereich) {
    case sbProjekte:
        return isProjekt;
    case sbAufgaben:
        return !isProjekt;
    case sbAlles:
        break;
    }
    return true;
}

// The search text must already be in upper case; only the row's text is converted here.
bool matches(const QString &rowText, const QString &upperSearch, bool genau)
{
    const QString upper = rowText.toUpper();
    return genau ? upper == upperSearch : upper.contains(upperSearch);
}

} // namespace

int FindNextRow(const QAbstractItemModel &model, const SuchOptionen &optionen, int lastIndex)
{
    const QString search = optionen.suchText.trimmed().toUpper();
    if (search.isEmpty())
        return -1;
    int number = 0;
    for (int p = 0; p < model.rowCount(); ++p) {
        const QModelIndex projekt = model.index(p, 0);
        if (number > lastIndex && inScope(optionen.Bereich, true)
            && matches(projekt.data().toString(), search, optionen.genau))
            return number;
        ++number;
        const int tasks = model.rowCount(projekt);
        // At this point number belongs to the first task. For project 4 with three tasks it is 5
        // and the last task is 7, so a lastIndex of 7 or more skips them all. The count still
        // advances, or later rows would get wrong numbers.
        if (number + tasks - 1 <= lastIndex || !inScope(optionen.Bereich, false)) {
            number += tasks;
            continue;
        }
        for (int t = 0; t < tasks; ++t, ++number) {
            if (number > lastIndex && matches(model.index(t, 0, projekt).data().toString(), search, optionen.genau))
                return number;
        }
    }
    return -1;
}

QModelIndex RowAt(const QAbstractItemModel &model, int aNumber)
{
    if (aNumber < 0)
        return {};
    int number = 0;
    for (int p = 0; p < model.rowCount(); ++p) {
        const QModelIndex projekt = model.index(p, 0);
        if (number == aNumber)
            return projekt;
        const int tasks = model.rowCount(projekt);
        // With number 4 and three tasks, row 6 lies within 4 + 3 and is child 6 - 4 - 1 = 1, the
        // second task.
        if (aNumber <= number + tasks)
            return model.index(aNumber - number - 1, 0, projekt);
        number += tasks + 1;
    }
    return {};
}
