#pragma once

#include <QString>

#include <optional>

// One project with the names its references lead to, as the project details
// and the project report show it. Texts as stored; NULL reads as "".
struct ProjektDetails {
    QString Bezeichnung;
    QString BereichID;
    QString auftraggeberID;
    QString auftragnehmerID;
    QString Nummer;
    QString Farbe; // colour text; ProjektFarbe() reads it
    QString Stundenlohn; // as typed
    QString Beschreibung;
    QString FirmaAG;
    QString NameAG; // first name, blank, last name; "" when either is missing
    QString FirmaAN;
    QString NameAN;
    QString Bereich; // the area's name, "" without area
};

// The project of that key, or nothing when there is no such row. Database
// errors are thrown as TDatabaseError.
std::optional<ProjektDetails> LoadProjektDetails(const QString &projektID);
