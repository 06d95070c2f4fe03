#include "projects/ProjektSuche.h"

#include <QAbstractItemModel>

namespace {

bool inScope(SuchBereich aBereich, bool aIsProjekt)
{
    switch (aBereich) {
    case sbProjekte:
        return aIsProjekt;
    case sbAufgaben:
        return !aIsProjekt;
    case sbAlles:
        break;
    }
    return true;
}

bool matches(const QString &aRowText, const QString &aUpperSearch, bool aGenau)
{
    const QString upper = aRowText.toUpper();
    return aGenau ? upper == aUpperSearch : upper.contains(aUpperSearch);
}

} // namespace

int FindNextRow(const QAbstractItemModel &aModel, const SuchOptionen &aOptionen, int aLastIndex)
{
    const QString search = aOptionen.SuchText.trimmed().toUpper();
    if (search.isEmpty())
        return -1;
    int number = 0;
    for (int p = 0; p < aModel.rowCount(); ++p) {
        const QModelIndex projekt = aModel.index(p, 0);
        if (number > aLastIndex && inScope(aOptionen.Bereich, true)
            && matches(projekt.data().toString(), search, aOptionen.Genau))
            return number;
        ++number;
        const int tasks = aModel.rowCount(projekt);
        if (number + tasks - 1 <= aLastIndex || !inScope(aOptionen.Bereich, false)) {
            number += tasks;
            continue;
        }
        for (int t = 0; t < tasks; ++t, ++number) {
            if (number > aLastIndex && matches(aModel.index(t, 0, projekt).data().toString(), search, aOptionen.Genau))
                return number;
        }
    }
    return -1;
}

QModelIndex RowAt(const QAbstractItemModel &aModel, int aNumber)
{
    if (aNumber < 0)
        return {};
    int number = 0;
    for (int p = 0; p < aModel.rowCount(); ++p) {
        const QModelIndex projekt = aModel.index(p, 0);
        if (number == aNumber)
            return projekt;
        const int tasks = aModel.rowCount(projekt);
        if (aNumber <= number + tasks)
            return aModel.index(aNumber - number - 1, 0, projekt);
        number += tasks + 1;
    }
    return {};
}
