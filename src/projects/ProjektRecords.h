#pragma once

#include "common/ColorText.h"
#include "common/SharedTypes.h"
#include "data/RecordSaving.h"

#include <QList>
#include <QString>

#include <optional>

// One project as the project dialog edits it. An empty reference means that
// nothing is chosen and is stored as "".
struct ProjektRecord {
    QString BereichID;
    QString auftraggeberID;
    QString auftragnehmerID;
    QString Nummer;
    ColorValue Farbe = DefaultProjektFarbe;
    QString Bezeichnung;
    QString Stundenlohn; // as typed, e.g. "5,00"; never parsed here
    QString Beschreibung; // line breaks as "\n"; stored as CR LF
};

// One entry of a drop-down list: the record's key and the text shown for it.
struct Choice {
    QString ID;
    QString Text;
};

// Database errors are thrown as TDatabaseError by every function here.

// The stored project, or nothing when there is no row of that key. A colour
// text that is blank or no colour reads as the default project colour.
std::optional<ProjektRecord> LoadProjektRecord(const QString &projektID);

// Inserts a new project (empty projektID) with the next "PR" key and position,
// or updates every column but the position of the existing one.
SaveResult SaveProjektRecord(const QString &projektID, const ProjektRecord &projekt);

// One area of the drop-down lists: the payload its item carries and its name.
struct BereichChoice {
    TBereichData Data;
    QString Bezeichnung;
};

// The areas in the order the table returns them (their order of creation);
// a position that is no number reads as 0.
QList<BereichChoice> LoadBereichChoices();

// The persons of one kind ("1" contractors, "2" clients): the firm when it is
// not blank, else "Nachname, Vorname".
QList<Choice> LoadPersonChoices(const QString &art);

// Every project by its name, in the order the table returns them.
QList<Choice> LoadProjektChoices();
