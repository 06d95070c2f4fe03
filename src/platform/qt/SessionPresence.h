#pragma once

#include <QDateTime>
#include <QObject>

#include <optional>

// Whether someone sits at the machine: the session's idle time from the X
// server's screen-saver extension, or on Wayland from the desktop's idle
// monitor on the session bus; and logind's word on the system bus that the
// machine goes to sleep. A missing piece is simply absent: an idle source that
// fails or answers nonsense once is not asked again in this run.
class SessionPresence final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SessionPresence)

public:
    SessionPresence();
    ~SessionPresence() override;

    std::optional<qint64> idleMSecs();
    QDateTime takeSleepBegin();

private Q_SLOTS:
    void prepareForSleep(bool going);

private:
    std::optional<qint64> x11Idle();
    std::optional<qint64> busIdle();

    enum class Source { Nothing, X11, Bus };
    Source FSource = Source::Nothing;
    QDateTime FSleepBegin;
    bool FAwake = true;
};
