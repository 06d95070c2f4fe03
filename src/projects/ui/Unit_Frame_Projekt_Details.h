#pragma once

#include <QWidget>

namespace FormParts {
class PanelHeight;
}
class QLabel;
class QSplitter;
class TBRVDsgListView;
class TBRVToolBar;
class BRVToolButton;

// The right-hand side of the projects overview while a project is selected:
// its data, its sums and its documents. The overview guards the loads: their
// database errors are thrown as TDatabaseError.
class TFrame_Projekt_Details final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrame_Projekt_Details)

public:
    explicit TFrame_Projekt_Details(QWidget *AOwner);
    ~TFrame_Projekt_Details() override;

    // Shows the project's data and sums; true when the query ran (also without a row).
    bool LadeProjektDetails(const QString &aProjektID);
    // Refills the document list of the shown project.
    void LadeDokumente();

    void ClearDokumente();
    int IndexOfDokument(const QString &aDokumentID) const;
    void SelectDokument(const QString &aDokumentID);
    QString GetSelectedDokumentID() const;
    void EditDokument(const QString &aDokumentID);
    bool DeleteDokument(const QString &aDokumentID);
    void OpenDokument();

protected:
private Q_SLOTS:
    void TB_Dokument_NewClick();
    void TB_Dokument_EditClick();
    void TB_Dokument_DeleteClick();
    void TB_Dokument_OpenClick();
    void TB_Dokument_ExploreClick();
    void ListView_DokumenteDblClick();
    void updateButtons();

private:
    QWidget *buildDetails();
    QWidget *buildDokumente();
    void buildToolBar();
    void LadeSummen();
    bool ListView_DokumenteKeyDown(int key);
    QString selectedDatei() const;

    QString FProjektID;

    QLabel *Label_Projekt_Details = nullptr;
    QSplitter *Splitter_Details = nullptr;
    FormParts::PanelHeight *FPanelHeight = nullptr;
    QLabel *Label_Details_Title = nullptr;
    QLabel *Label_Calc_AZ = nullptr;
    QLabel *Label_Calc_SL = nullptr;
    QLabel *Label_Calc_AL = nullptr;
    QLabel *Label_Bereich = nullptr;
    QLabel *Label_Auftraggeber = nullptr;
    QLabel *Label_Auftragnehmer = nullptr;
    QLabel *Label_Nummer = nullptr;
    QLabel *Label_Stundenlohn = nullptr;
    QLabel *Label_Beschreibung_Titel = nullptr;
    QLabel *Label_Beschreibung = nullptr;
    QLabel *Label_Dokumente_Titel = nullptr;
    TBRVDsgListView *ListView_Dokumente = nullptr;
    TBRVToolBar *ToolBar_Dokumente = nullptr;
    BRVToolButton *TB_Dokument_New = nullptr;
    BRVToolButton *TB_Dokument_Edit = nullptr;
    BRVToolButton *TB_Dokument_Delete = nullptr;
    BRVToolButton *TB_Dokument_Open = nullptr;
    BRVToolButton *TB_Dokument_Explore = nullptr;
};
