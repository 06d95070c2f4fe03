#pragma once

#include <QDialog>

// Links a file to the project aProjektID (empty document key) or edits such a
// link. Accepted after a successful save; the key is then GetDokumentID.
class TDLG_Dokument final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Dokument)

public:
    TDLG_Dokument(QWidget *AOwner, const QString &aDokumentID, const QString &aProjektID);

    QString GetDokumentID() const { return FDokumentID; }

private:
    QString FDokumentID;
    QString FProjektID;
};
