#pragma once

#include "app/FrameBase.h"
#include "app/SharedTypes.h"
#include "app/Unit_Settings.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QTimer;
class QWidget;

// The one main window of the run: settles files and database at start, shows
// one page at a time, turns keys into page commands, asks before closing while
// a tracking runs, and writes the settings back at shutdown.
class TForm_Tempulin final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm_Tempulin)

public:
    explicit TForm_Tempulin(QWidget *parent = nullptr, TFrameFactory aFrameFactory = CreateProgramFrame);
    ~TForm_Tempulin() override;

    // The start-up steps; false when the program must end (the user was told why).
    bool FormCreate();
    // Shows the window as the settings file placed it.
    void ShowAsPlaced();

    void ShowFrame(TFrameClass aFrameClass);
    void FreeActiveFrame();
    void DispatchFrameKey(TFrameKeyTyp aKeyTyp);
    void ShowHelpContext(int aTopic);

    TFrameBase *ActiveFrame() const { return FActiveFrame; }
    QString TopBarText() const;

    // Key table of the window: the command a key stands for, fkNone for none.
    static TFrameKeyTyp FrameKeyOf(int aKey, Qt::KeyboardModifiers aModifiers);

public Q_SLOTS:
    void TrackingTimerTick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildComponents();
    void FormActivate();
    bool FormCloseQuery();
    void FormDestroy();
    bool FormKeyDown(int aKey, Qt::KeyboardModifiers aModifiers);
    void SetTopBarText(const QString &aText);
    bool TrackingFrameActive() const;
    TWindowPlacement CurrentPlacement() const;

    TFrameFactory FFrameFactory;
    QPointer<TFrameBase> FActiveFrame;
    bool FFirstStart = false;
    bool FSettingsRead = false;
    bool FDestroyed = false;
    TWindowPlacement FPlacement;

    QLabel *VGradPanel_Home = nullptr;
    QWidget *Panel_Frame = nullptr;
};
