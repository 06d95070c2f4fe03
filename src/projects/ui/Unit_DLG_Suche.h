#pragma once

#include "projects/ProjektSuche.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTreeWidget;
class TVistaQuadButton;
class TVistaQuadCheckBox;

// Finds projects and tasks by name among the rows of the projects tree as they
// are loaded, and selects each hit in the tree; "Weitersuchen" goes on from
// the last hit towards the bottom.
class TDLG_Suche final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Suche)

public:
    TDLG_Suche(QWidget *AOwner, QTreeWidget *aTreeView);

    int lastIndex() const { return FLastIndex; }

private Q_SLOTS:
    void Button_FindClick();
    void Button_FindMoreClick();
    void Button_CloseClick();
    void updateButtons();

private:
    void buildForm();
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    SuchOptionen Optionen() const;
    bool searchTextMissing();
    // Searches after FLastIndex; selects and keeps a hit. False without one.
    bool FindNext();

    QTreeWidget *FTreeView;
    int FLastIndex = -1;

    QLabel *Label_Suche_In = nullptr;
    TVistaQuadCheckBox *CheckBox_Projekt = nullptr;
    TVistaQuadCheckBox *CheckBox_Aufgabe = nullptr;
    TVistaQuadCheckBox *CheckBox_Alles = nullptr;
    QLineEdit *Edit_SuchText = nullptr;
    TVistaQuadCheckBox *CheckBox_Match = nullptr;
    TVistaQuadButton *Button_Find = nullptr;
    TVistaQuadButton *Button_FindMore = nullptr;
    TVistaQuadButton *Button_Close = nullptr;
};
