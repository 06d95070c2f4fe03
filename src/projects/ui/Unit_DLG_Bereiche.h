#pragma once

#include <QDialog>

class TBRVDsgListView;
class TBRVMenuDesigner;
class TBRVToolBar;
class BRVToolButton;
class TVistaGradPanel;

// "Bereiche": every area in the order of their positions, created, edited and
// removed through the area dialog. Returns nothing; views that list areas read
// them again when they are next built.
class TDLG_Bereiche final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Bereiche)

public:
    explicit TDLG_Bereiche(QWidget *AOwner);
    ~TDLG_Bereiche() override;

    void LadeBereiche();
    void ClearBereiche();
    int IndexOfBereich(const QString &aBereichID) const;
    void SelectBereich(const QString &aBereichID);
    QString GetSelectedBereichID() const;
    void EditBereich(const QString &aBereichID);
    bool DeleteBereich(const QString &aBereichID);

protected:
private Q_SLOTS:
    void TB_Bereich_NewClick();
    void TB_Bereich_EditClick();
    void TB_Bereich_DeleteClick();
    void TB_Bereiche_CloseClick();
    void ListView_BereicheDblClick();
    void updateButtons();

private:
    void buildToolBar();
    void buildList();
    void FormCreate();
    void FormDestroy();
    bool FormKeyDown(int aKey, Qt::KeyboardModifiers aModifiers);
    bool ListView_BereicheKeyDown(int aKey);

    TBRVMenuDesigner *BRVMenuDesigner_Bereiche = nullptr;
    TBRVToolBar *BRVToolBar_Bereiche = nullptr;
    BRVToolButton *TB_Bereich_New = nullptr;
    BRVToolButton *TB_Bereich_Edit = nullptr;
    BRVToolButton *TB_Bereich_Delete = nullptr;
    BRVToolButton *TB_Bereiche_Close = nullptr;
    TBRVDsgListView *ListView_Bereiche = nullptr;
    TVistaGradPanel *VGradPanel_Bereiche_Status = nullptr;
};
