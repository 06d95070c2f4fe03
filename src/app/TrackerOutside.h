#pragma once

#include "tracking/ui/AbsenceQuestion.h"

#include <QObject>

class QWidget;
class TForm_Tempulin;
class TrackerRemote;

// The main window's side of the tracker outside it: the panel icon, the
// session bus (and with it a second start of the program) and the questions
// about time away. Made once the database is open; gone before the window's
// settings are written back, taking the tracker off the panel and the bus.
class TrackerOutside final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackerOutside)

public:
    explicit TrackerOutside(TForm_Tempulin &window);
    ~TrackerOutside() override;

    TrackerRemote *remote() const { return FRemote; }

    // Publishes the tracker on the bus and in the panel once page is drawn.
    void publishAfterFirstPage(QWidget *page);
    // The window's timer ticked: time away is asked about, the remote's waiting
    // commands and the panel's clock move on.
    void tick();

private:
    TForm_Tempulin &FWindow;
    AbsenceQuestion FAbsenceQuestion;
    TrackerRemote *FRemote = nullptr;
};
