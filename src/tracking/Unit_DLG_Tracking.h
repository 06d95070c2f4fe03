#pragma once

#include <QDialog>

// Turns the tracked time into a time entry.
class TDLG_Tracking final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDLG_Tracking)

public:
    explicit TDLG_Tracking(QWidget *parent);
};
