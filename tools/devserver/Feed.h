#pragma once

#include "devserver/ServiceState.h"
#include "devserver/StreamFaults.h"
#include "devserver/StreamRequest.h"
#include "platform/base/Timer.h"

#include <QObject>

namespace orvelin::devserver {

class Connection;

/// Sends the sequences of one batch or one progressive stream, as fast as the connection takes
/// them and no sooner than they have been broadcast. A child of its connection.
class Feed final : public QObject
{
    Q_OBJECT

public:
    /// `request` has its playback, and `sequence` is the first one to send.
    Feed(Connection &connection, ServiceState &state, StreamFaults &faults, StreamRequest request,
         int sequence);

    /// The record that ends a batch with a session status.
    static QByteArray statusRecord(int status);

    /// Sends what can be sent now.
    void pump();

private:
    void sendHeader();
    void sendSequence();
    void end(std::optional<int> status = {});

    Connection &m_connection;
    ServiceState &m_state;
    StreamFaults &m_faults;
    const StreamRequest m_request;
    const Playback &m_playback = *m_request.playback;
    int m_next;
    int m_sent = 0;
    bool m_ended = false;
    Timer m_liveTimer{Timer::SingleShot, {}, [this] { pump(); }};
};

} // namespace orvelin::devserver
