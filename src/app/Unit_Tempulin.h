#pragma once

#include "app/FrameFactory.h"
#include "app/TileMenuActions.h"
#include "common/SharedTypes.h"
#include "common/Unit_Settings.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class QFrame;
class QLabel;
class QScrollArea;
class QTimer;
class QWidget;
class TBRVBlendPanel;
class TBRVTileMenu;
class TVistaGradPanel;
class TrackerOutside;
class TrackerRemote;

// The one main window of the run: settles files and database at start, shows
// one page at a time, turns keys into page commands, asks before closing while
// a tracking runs (or hides to the panel icon when so set), and writes the
// settings back at shutdown. Its tile menu's handlers hand on to
// TileMenuActions; the panel icon, the session bus and the questions about
// time away are TrackerOutside's.
class TForm_Tempulin final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm_Tempulin)

public:
    explicit TForm_Tempulin(QWidget *parent = nullptr, FrameFactory aFrameFactory = CreateProgramFrame);
    ~TForm_Tempulin() override;

    // The start-up steps; false when the program must end (the user was told why).
    bool FormCreate();
    // Shows the window as the settings file placed it.
    void showAsPlaced();

    void ShowFrame(FrameClass aFrameClass);
    void FreeActiveFrame();
    // Builds the shown page again, so that it reads what an import wrote.
    void rebuildActiveFrame();
    void DispatchFrameKey(TFrameKeyTyp aKeyTyp);
    void ShowHelpContext(int aTopic);
    // Ends the run after a dialog whose change needs a new start: no close
    // question (the dialog asked it), a running tracking is dropped, and the
    // shutdown steps still write the settings.
    void endProgramAfterDialog();
    // Closes the window to end the program, with the close question while a
    // tracking runs: the menus' "Beenden", which never only hides the window.
    void endProgram();
    // Brings the window back on the screen and in front (from the panel icon,
    // the session bus or a second start).
    void showFromOutside();

    FrameBase *activeFrame() const { return FActiveFrame; }
    QString topBarText() const;
    TBRVTileMenu *tileMenu() const { return BRVTileMenu1; }
    TrackerRemote *remote() const;
    // Closing hid the window while its tracking goes on in the panel.
    bool hiddenToTray() const { return FHiddenToTray; }

Q_SIGNALS:
    // The close was accepted and every other window of the program closed:
    // the run is over (the owner ends the event loop; the settings are written
    // when the window is destroyed).
    void OnProgramEnd();

public Q_SLOTS:
    void TrackingTimerTick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void BRVTileMenu1ItemClick(int Index) { FMenu->choose(Index); }
    void BRVTileMenu1ShowMenu() { FMenu->menuOpened(); }
    void BRVTileMenu1HideMenu() { FMenu->menuClosed(); }
    void BlendPanel_MenuBlendIn() { FMenu->showHomePage(); }
    void BlendPanel_MenuClick() { FMenu->closeMenu(); }
    void BlendPanel_MenuResize() { FMenu->layOutBlendPanel(); }

private:
    void buildComponents();
    void buildTopBar(QWidget *client);
    void buildMenu(QWidget *client);
    void FormActivate();
    bool FormCloseQuery();
    void closeOtherWindows();
    void FormDestroy();
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void setTopBarText(const QString &text);
    void showTrackingTime();
    bool trackingFrameActive() const;

    FrameFactory FFrameFactory;
    QPointer<FrameBase> FActiveFrame;
    // What FActiveFrame was built as; meaningless while there is none.
    FrameClass FActiveFrameClass = fcTracking;
    bool FFirstStart = false;
    bool FSettingsRead = false;
    bool FDestroyed = false;
    bool FEndWithoutQuestion = false;
    bool FEndAsked = false;
    bool FHiddenToTray = false;
    WindowPlacement FPlacement;
    std::unique_ptr<TileMenuActions> FMenu;
    std::unique_ptr<TrackerOutside> FOutside;

    TVistaGradPanel *VGradPanel_Home = nullptr;
    QWidget *Panel_Frame = nullptr;
    TBRVBlendPanel *BlendPanel_Menu = nullptr;
    QFrame *Shape_BlendLine = nullptr;
    QScrollArea *ScrollBox_BlendInfo = nullptr;
    QLabel *Image_BlendInfo = nullptr;
    TBRVTileMenu *BRVTileMenu1 = nullptr;
};
