#pragma once

#include "controls/FrameBase.h"
#include "projects/ui/ProjektTreeModel.h"
#include "projects/ui/ProjekteActions.h"

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TBRVMenuDesigner;
class TBRVPopupMenu;
class TBRVToolBar;
class BRVToolButton;
class TVistaGradPanel;

// The working view of projects and tasks: the projects of the chosen area in
// the order of their positions, their tasks below them, and on the right the
// details of the selected row. The last selection and area filter are kept
// for the next visit within the run. The tree's rows are a ProjektTreeModel,
// and what the buttons, menus and keys do is ProjekteActions': the page's
// methods and handlers hand on to them.
class TFrame_Projekte final : public FrameBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrame_Projekte)

public:
    explicit TFrame_Projekte(QWidget *AOwner);
    ~TFrame_Projekte() override;

    // Refills the area filter, keeping the chosen area while it exists; when
    // it is gone the filter shows all areas and the tree follows.
    void reloadBereiche() override;

    // Area filter.
    void LadeBereiche();
    void SelectBereich(const QString &aBereichID);
    QString GetSelectedBereichID() const;
    void ClearBereiche();

    // Tree.
    void ClearTree();
    void LadeProjekte(); // projects and their tasks in one go
    QTreeWidgetItem *FindProjektNode(const QString &aProjektID) const { return FTree->findProjekt(aProjektID); }
    void SelectProjekt(const QString &aProjektID) { FTree->selectProjekt(aProjektID); }
    void SelectAufgabe(const QString &aAufgabeID) { FTree->selectAufgabe(aAufgabeID); }
    QString GetSelectedProjektID() const { return FTree->selectedProjektID(); }
    QString GetSelectedAufgabeID() const { return FTree->selectedAufgabeID(); }
    QString GetParentProjektID() const { return FTree->parentProjektID(); }
    QString GetProjektTitle() const { return FTree->projektTitle(); }
    QWidget *detailsFrame() const { return FActiveFrame; }

    void EditProjekt(const QString &aProjektID) { FActions->editProjekt(aProjektID); }
    void EditAufgabe(const QString &aProjektID, const QString &aAufgabeID)
    {
        FActions->editAufgabe(aProjektID, aAufgabeID);
    }
    // Moves the selected row one place among its siblings (-1 up, +1 down).
    void moveSelected(int step) { FTree->moveSelected(step); }
    void ToggleExpand() { FTree->toggleExpand(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void TB_Projekte_MenuClick() { FActions->showMainMenu(); }
    void TB_Projekt_NewClick();
    void MenuItem_ProjektNeuClick() { FActions->editProjekt(QString()); }
    void MenuItem_AufgabeNeuClick() { FActions->newAufgabe(); }
    void TB_Projekt_EditClick() { FActions->editSelected(); }
    void TB_Projekt_DeleteClick();
    void TB_Projekt_SucheClick() { FActions->search(); }
    void TB_Projekt_PrintClick() { FActions->printReport(); }
    void PopupMenu_NeuPopup();
    void PopupMenu_TreePopup();
    void MenuItem_Tree_UpClick() { moveSelected(-1); }
    void MenuItem_Tree_DownClick() { moveSelected(+1); }
    void ComboBox_BereichClick();
    void TreeView_ProjekteChange();
    void TreeView_ProjekteContextMenu(const QPoint &aPos);
    void Splitter_ProjekteMoved();

private:
    void buildToolBar();
    void buildPopupMenus();
    QWidget *buildTreePanel();
    void buildStatusPanel();
    void Panel_BereicheResize();
    bool TreeView_ProjekteKeyDown(int aKey);

    void ShowDetailsFrame(bool aProjekt);
    void FreeDetailsFrame();
    void showProjektCount();
    void LoadSplitterWidth();
    void SaveSplitterWidth();

    std::unique_ptr<ProjektTreeModel> FTree;
    std::unique_ptr<ProjekteActions> FActions;
    QWidget *FActiveFrame = nullptr;
    bool FChangeLocked = false;
    int FTreeWidth = 300;

    TBRVMenuDesigner *BRVMenuDesigner_Projekte = nullptr;
    TBRVToolBar *BRVToolBar_Projekte = nullptr;
    BRVToolButton *TB_Projekte_Menu = nullptr;
    BRVToolButton *TB_Projekt_New = nullptr;
    BRVToolButton *TB_Projekt_Edit = nullptr;
    BRVToolButton *TB_Projekt_Delete = nullptr;
    BRVToolButton *TB_Projekt_Suche = nullptr;
    BRVToolButton *TB_Projekt_Print = nullptr;
    QSplitter *Splitter_Projekte = nullptr;
    QWidget *Panel_Tree = nullptr;
    QLabel *Label_Tree_Title = nullptr;
    QTreeWidget *TreeView_Projekte = nullptr;
    QWidget *Panel_Bereiche = nullptr;
    QComboBox *ComboBox_Bereich = nullptr;
    QWidget *Panel_Frame = nullptr;
    TVistaGradPanel *VGradPanel_Projekte_Status = nullptr;
    TBRVPopupMenu *PopupMenu_Neu = nullptr;
    QAction *MenuItem_ProjektNeu = nullptr;
    QAction *MenuItem_AufgabeNeu = nullptr;
    TBRVPopupMenu *PopupMenu_Tree = nullptr;
    QAction *MenuItem_Tree_Edit = nullptr;
    QAction *MenuItem_Tree_Up = nullptr;
    QAction *MenuItem_Tree_Down = nullptr;
    QAction *MenuItem_Tree_Delete = nullptr;
};
