#pragma once

#include "controls/FrameBase.h"

class QLabel;
class QTreeWidgetItem;
class TBRVDsgListView;
class TBRVMenuDesigner;
class TBRVToolBar;
class BRVToolButton;
class TVistaGradPanel;

// The persons page: every client, contractor and general contact in the order
// of their positions, created, edited and removed through the person dialog.
// Which person is meant is always taken from the selected row.
class TFrame_Personen final : public FrameBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrame_Personen)

public:
    explicit TFrame_Personen(QWidget *AOwner);
    ~TFrame_Personen() override;

    void OnKeyClicked(TFrameKeyTyp AKeyTyp) override;

    void LadePersonen();
    void ClearPersonen();
    int IndexOfPerson(const QString &aPersonID) const;
    void SelectPerson(const QString &aPersonID);
    QString GetSelectedPersonID() const;
    void EditPerson(const QString &aPersonID);
    bool DeletePerson(const QString &aPersonID);

protected:
private Q_SLOTS:
    void TB_Personen_MenuClick();
    void TB_Person_NewClick();
    void TB_Person_EditClick();
    void TB_Person_DeleteClick();
    void ListView_PersonenDblClick();
    void updateButtons();

private:
    void buildToolBar();
    void buildList();
    bool ListView_PersonenKeyDown(int aKey);

    TBRVMenuDesigner *BRVMenuDesigner_Personen = nullptr;
    TBRVToolBar *BRVToolBar_Personen = nullptr;
    BRVToolButton *TB_Personen_Menu = nullptr;
    BRVToolButton *TB_Person_New = nullptr;
    BRVToolButton *TB_Person_Edit = nullptr;
    BRVToolButton *TB_Person_Delete = nullptr;
    QLabel *Label1 = nullptr;
    TBRVDsgListView *ListView_Personen = nullptr;
    TVistaGradPanel *VGradPanel_Personen_Status = nullptr;
};
