/*
 * Gives the dialog its object name and its window title.
 */
#include "tracking/Unit_DLG_Tracking.h"

TDLG_Tracking::TDLG_Tracking(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DLG_Tracking"));
    setWindowTitle(QStringLiteral("Tempulin"));
}
