#include "projects/Unit_DLG_Projekt.h"

// Placeholder until the form is built: a dialog that saves nothing.
TDLG_Projekt::TDLG_Projekt(QWidget *AOwner, const QString &aProjektID)
    : QDialog(AOwner), FProjektID(aProjektID)
{
    setWindowTitle(aProjektID.isEmpty() ? tr("Neues Projekt") : tr("Projekt bearbeiten"));
}
