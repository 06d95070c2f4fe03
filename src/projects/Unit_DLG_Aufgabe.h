#pragma once

#include <QDialog>

// Creates (empty task key) or edits one task; a new task starts in the
// project aProjektID. Accepted after a successful save.
class TDLG_Aufgabe final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Aufgabe)

public:
    TDLG_Aufgabe(QWidget *AOwner, const QString &aProjektID, const QString &aAufgabeID);

    QString GetAufgabeID() const { return FAufgabeID; }
    QString GetProjektID() const { return FProjektID; }

private:
    QString FProjektID;
    QString FAufgabeID;
};
