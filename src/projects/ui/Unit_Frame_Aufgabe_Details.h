#pragma once

#include <QStringList>
#include <QWidget>

namespace FormParts {
class PanelHeight;
}
class QLabel;
class QSplitter;
class TBRVDsgListView;
class TBRVToolBar;
class BRVToolButton;

// The right-hand side of the projects overview while a task is selected: its
// data, its sums and its time entries, which are entered, edited, removed,
// printed and exported here. The overview guards the loads: their database
// errors are thrown as TDatabaseError.
class TFrame_Aufgabe_Details final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrame_Aufgabe_Details)

public:
    explicit TFrame_Aufgabe_Details(QWidget *AOwner);
    ~TFrame_Aufgabe_Details() override;

    // Shows the task's data; true.
    bool LadeAufgabeDetails(const QString &aAufgabeID);
    // Refills the time entries of the shown task with their sums.
    void LadeErfassungen();

    void ClearErfassungen();
    int IndexOfErfassung(const QString &aErfassungID) const;
    void SelectErfassung(const QString &aErfassungID);
    QString GetSelectedErfassungID() const;
    void EditErfassung(const QString &aAufgabeID, const QString &aErfassungID);
    bool DeleteErfassung(const QString &aErfassungID);

    // The lines above the printed table: the data lines, an empty line, the sums.
    QStringList printLines() const;

protected:
private Q_SLOTS:
    void TB_Erfassung_NewClick();
    void TB_Erfassung_EditClick();
    void TB_Erfassung_DeleteClick();
    void TB_Erfassung_PrintClick();
    void TB_Erfassung_SaveClick();
    void ListView_ErfassungenDblClick();
    void updateButtons();

private:
    QWidget *buildDetails();
    QWidget *buildErfassungen();
    void buildToolBar();
    void LadeSummen();
    bool ListView_ErfassungenKeyDown(int aKey);

    QString FAufgabeID;

    QLabel *Label_Details_Titel = nullptr;
    QSplitter *Splitter_Details = nullptr;
    FormParts::PanelHeight *FPanelHeight = nullptr;
    QLabel *Label_Details_Title = nullptr;
    QLabel *Label_Calc_Tracking = nullptr;
    QLabel *Label_Calc_Pausen = nullptr;
    QLabel *Label_Calc_AZ = nullptr;
    QLabel *Label_Beschreibung = nullptr;
    QLabel *Label_Termin = nullptr;
    QLabel *Label_Fertig = nullptr;
    QLabel *Label_Erfassungen_Titel = nullptr;
    TBRVDsgListView *ListView_Erfassungen = nullptr;
    TBRVToolBar *ToolBar_Erfassungen = nullptr;
    BRVToolButton *TB_Erfassung_New = nullptr;
    BRVToolButton *TB_Erfassung_Edit = nullptr;
    BRVToolButton *TB_Erfassung_Delete = nullptr;
    BRVToolButton *TB_Erfassung_Print = nullptr;
    BRVToolButton *TB_Erfassung_Save = nullptr;
};
