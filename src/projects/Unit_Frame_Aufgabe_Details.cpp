#include "projects/Unit_Frame_Aufgabe_Details.h"

// Placeholder until the page is built: remembers the task and shows nothing.
TFrame_Aufgabe_Details::TFrame_Aufgabe_Details(QWidget *AOwner) : QWidget(AOwner) {}

bool TFrame_Aufgabe_Details::LadeAufgabeDetails(const QString &aAufgabeID)
{
    FAufgabeID = aAufgabeID;
    return true;
}

void TFrame_Aufgabe_Details::LadeErfassungen() {}
