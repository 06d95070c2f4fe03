#pragma once

#include <QDialog>

class QLabel;
class TVistaQuadButton;

// "Datenbank": how many rows the main tables hold and how large the file is,
// and the compaction of the file on request.
class TDLG_DBInfos final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_DBInfos)

public:
    explicit TDLG_DBInfos(QWidget *parent = nullptr);

    // Refreshes the figures; a database error reaches the default error display.
    void LoadDBInfo();

private Q_SLOTS:
    void Button_VacuumClick();
    void Button_CloseClick();
    void Button_HelpClick();

private:
    void buildForm();
    void FormCreate();

    QLabel *Label_Personen = nullptr;
    QLabel *Label_Bereiche = nullptr;
    QLabel *Label_Projekte = nullptr;
    QLabel *Label_Aufgaben = nullptr;
    QLabel *Label_Erfassungen = nullptr;
    QLabel *Label_DBSize = nullptr;
    TVistaQuadButton *Button_Vacuum = nullptr;
    TVistaQuadButton *Button_Close = nullptr;
    TVistaQuadButton *Button_Help = nullptr;
};
