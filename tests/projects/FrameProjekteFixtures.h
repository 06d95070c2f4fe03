#pragma once

#include "controls/menus/BRVPopupMenu.h"
#include "controls/panels/VistaGradPanel.h"
#include "projects/ui/Unit_Frame_Projekte.h"

#include <QAction>
#include <QStringList>
#include <QTreeWidget>

// The projects page's tree, status line, tree menu and selection, as its tests read and work them.
namespace FrameProjekteFixtures {

inline QTreeWidget *tree(QWidget &frame)
{
    return frame.findChild<QTreeWidget *>(QStringLiteral("TreeView_Projekte"));
}

inline QString status(TFrame_Projekte &frame)
{
    return frame.findChild<TVistaGradPanel *>(QStringLiteral("VGradPanel_Projekte_Status"))->Caption();
}

inline QAction *action(TFrame_Projekte &frame, const char *name)
{
    return frame.findChild<QAction *>(QLatin1String(name));
}

// The popup menu's entries as it would set them when opening.
inline void openTreeMenu(TFrame_Projekte &frame)
{
    Q_EMIT frame.findChild<TBRVPopupMenu *>(QStringLiteral("PopupMenu_Tree"))->aboutToShow();
}

inline QStringList rows(TFrame_Projekte &frame)
{
    QStringList texts;
    for (int p = 0; p < tree(frame)->topLevelItemCount(); ++p) {
        const QTreeWidgetItem *projekt = tree(frame)->topLevelItem(p);
        texts << projekt->text(0);
        for (int t = 0; t < projekt->childCount(); ++t)
            texts << QStringLiteral("  ") + projekt->child(t)->text(0);
    }
    return texts;
}

inline QString selectedText(TFrame_Projekte &frame)
{
    const QList<QTreeWidgetItem *> selected = tree(frame)->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

} // namespace FrameProjekteFixtures
