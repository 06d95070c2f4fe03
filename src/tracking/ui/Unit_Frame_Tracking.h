#pragma once

#include "controls/FrameBase.h"

class QLabel;
class QWidget;
class TBRVLinkLabel;
class TBRVMenuDesigner;
class TBRVToolBar;
class BRVToolButton;
class TVistaGradPanel;

// The live tracker's face: Start, Pause and Stop, the line telling when the
// tracking started, and the large clock the main window's tick writes into.
// On a fresh installation a welcome panel stands in its place until the first
// tracking page is closed.
class TFrame_Tracking final : public FrameBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFrame_Tracking)

public:
    explicit TFrame_Tracking(QWidget *owner);
    ~TFrame_Tracking() override;

    void OnKeyClicked(TFrameKeyTyp keyTyp) override;
    void showElapsedTime(const QString &text) override;

    bool canTracking() const { return FCanTracking; }

private Q_SLOTS:
    void FrameResize();
    void TB_MenuClick();
    void TB_Tracking_StartClick();
    void TB_Tracking_PauseClick();
    void TB_Tracking_StopClick();
    void LinkLabel_HilfeClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    void buildTitle();
    void buildTrackingPanel(QWidget *client);
    void buildWelcomePanel(QWidget *client);
    void ShowTitle(const QString &aWhyNotTrackable);
    void showState();

    bool FCanTracking = false;
    // A tracking was stopped while this page was shown.
    bool FStoppedShown = false;

    TBRVMenuDesigner *BRVMenuDesigner_Tracking = nullptr;
    TBRVToolBar *BRVToolBar_Home = nullptr;
    BRVToolButton *TB_Menu = nullptr;
    BRVToolButton *TB_Tracking_Start = nullptr;
    BRVToolButton *TB_Tracking_Pause = nullptr;
    BRVToolButton *TB_Tracking_Stop = nullptr;
    QLabel *Label_Tracking_Title = nullptr;
    QWidget *Panel_Client = nullptr;
    QWidget *Panel_Tracking = nullptr;
    QLabel *Label_TrackingInfo = nullptr;
    QLabel *Label_TrackingTime = nullptr;
    QWidget *Panel_Start = nullptr;
    TBRVLinkLabel *LinkLabel_Hilfe = nullptr;
    TVistaGradPanel *VGradPanel_Tracking_Status = nullptr;
};
