#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class AbsenceQuestion;
class QWidget;

// The one way the live tracker is steered: the tracking page's buttons, the
// panel icon's menu, the session bus and the question about time away all
// come here, and every change is announced once through changed(), so that
// each of them shows the same state.
class TrackerControl final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrackerControl)

public:
    static TrackerControl &instance();

    // Why nothing can be tracked now: "Kein Projekt für die Tempulin
    // vorhanden" or "Keine Aufgaben für die Tempulin vorhanden"; empty when
    // projects and tasks exist.
    static QString whyNotTrackable();

    // Starts a new tracking or resumes a paused one at the moment at (now when
    // invalid); false while running.
    bool start(const QDateTime &at = {});
    // Pauses a running tracking at at (now when invalid); false in any other
    // state.
    bool pause(const QDateTime &at = {});
    // Stops a running or paused tracking at at (now when invalid), after
    // "Tempulin beenden?" when ask, and hands the period to the save dialog
    // owned by owner. False when nothing was stopped (already stopped, or
    // "Nein").
    bool stop(QWidget *owner, bool ask, const QDateTime &at = {});

    // The main window's watch for time away (nullptr when it goes).
    void setAbsenceQuestion(AbsenceQuestion *question);
    AbsenceQuestion *absenceQuestion() const { return FAbsence; }
    // Before a pause or a stop: looks for time away up to now; true when a
    // question about it waits for an answer.
    bool absenceOpen();
    // Before a pause or a stop made at the window: looks, and asks the open
    // questions about time away now.
    void askAbsence(QWidget *owner);

Q_SIGNALS:
    // The tracker's state, start or pause changed.
    void changed();
    // A tracking was stopped; its save dialog opens next.
    void stopped();

private:
    TrackerControl() = default;

    AbsenceQuestion *FAbsence = nullptr;
};
