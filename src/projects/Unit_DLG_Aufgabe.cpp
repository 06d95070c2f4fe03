#include "projects/Unit_DLG_Aufgabe.h"

// Placeholder until the form is built: a dialog that saves nothing.
TDLG_Aufgabe::TDLG_Aufgabe(QWidget *AOwner, const QString &aProjektID, const QString &aAufgabeID)
    : QDialog(AOwner), FProjektID(aProjektID), FAufgabeID(aAufgabeID)
{
    setWindowTitle(aAufgabeID.isEmpty() ? tr("Neue Aufgabe") : tr("Aufgabe bearbeiten"));
}
