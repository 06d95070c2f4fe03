#include "projects/Unit_DLG_Dokument.h"

// Placeholder until the form is built: a dialog that saves nothing.
TDLG_Dokument::TDLG_Dokument(QWidget *AOwner, const QString &aDokumentID, const QString &aProjektID)
    : QDialog(AOwner), FDokumentID(aDokumentID), FProjektID(aProjektID)
{
    setWindowTitle(QStringLiteral("Dokument"));
}
