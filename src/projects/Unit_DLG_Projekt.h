#pragma once

#include <QDialog>

// Creates (empty key) or edits one project. Accepted after a successful save;
// the key is then GetProjektID.
class TDLG_Projekt final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Projekt)

public:
    TDLG_Projekt(QWidget *AOwner, const QString &aProjektID);

    QString GetProjektID() const { return FProjektID; }

private:
    QString FProjektID;
};
