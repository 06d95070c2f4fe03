#pragma once

#include <QModelIndex>
#include <QString>

class QAbstractItemModel;

// Which rows of the projects tree a search looks at.
enum SuchBereich { sbAlles, sbProjekte, sbAufgaben };

struct SuchOptionen {
    QString suchText; // taken without leading and trailing blanks
    SuchBereich Bereich = sbAlles;
    bool genau = false; // the whole text must match, else a part of it
};

// The tree's rows from top to bottom, each project (level 0) followed by its
// tasks (level 1), collapsed or not; the first row is number 0.

// The number of the first matching row after lastIndex, letter case
// ignored; -1 when there is none or the search text is blank. No wrap-around.
int FindNextRow(const QAbstractItemModel &model, const SuchOptionen &optionen, int lastIndex);

// The row of that number in the sequence; invalid when there is none.
QModelIndex RowAt(const QAbstractItemModel &model, int aNumber);
