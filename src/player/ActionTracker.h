#pragma once

#include "platform/base/Timer.h"

#include <functional>

namespace orvelin {

/// Tells the stream server in use what the viewer does. Nobody waits for the answers.
class ActionTracker final : public QObject
{
    Q_OBJECT

public:
    static constexpr auto ACTION_PLAY = "P"_L1;
    static constexpr auto ACTION_PAUSE = "U"_L1;
    static constexpr auto ACTION_RESUME = "R"_L1;
    static constexpr auto ACTION_PLAYBACK_ERROR_ = "?"_L1;
    static constexpr auto ACTION_CLOSEAPP = "O"_L1;
    static constexpr auto ACTION_ITEM_CHANGE = "H"_L1;
    static constexpr auto NOTIFICATION_DELAY = 1000ms;

    ActionTracker(int userID, QString sessionID, std::function<QString()> serverInUse);

    /// Pause and resume wait a second, and any later action takes their place. Play is not
    /// reported; it only cancels. `position` is a second of the recording.
    void NotifyAction(const QString &action, const QString &fileName, double position);

private:
    void send(Timer::Duration delay);

    int m_userID;
    QString m_sessionID;
    std::function<QString()> m_serverInUse;
    QString m_action;
    QString m_fileName;
    double m_position = 0;
    Timer m_timer;
};

} // namespace orvelin
