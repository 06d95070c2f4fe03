#include "projects/Unit_Frame_Projekt_Details.h"

// Placeholder until the page is built: remembers the project and shows nothing.
TFrame_Projekt_Details::TFrame_Projekt_Details(QWidget *AOwner) : QWidget(AOwner) {}

bool TFrame_Projekt_Details::LadeProjektDetails(const QString &aProjektID)
{
    FProjektID = aProjektID;
    return true;
}

void TFrame_Projekt_Details::LadeDokumente() {}
