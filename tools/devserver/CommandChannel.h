#pragma once

#include "devserver/ServiceState.h"
#include "devserver/StreamFaults.h"
#include "devserver/StreamRequest.h"

#include <QObject>

#include <optional>

namespace orvelin::devserver {

class Connection;

/// Answers the one-letter commands of one command socket. A child of its connection.
class CommandChannel final : public QObject
{
    Q_OBJECT

public:
    CommandChannel(Connection &connection, ServiceState &state, const StreamFaults &faults);

    /// Answers all that has arrived.
    void read();

signals:
    void commandReceived(const orvelin::devserver::StreamRequest &request);

private:
    bool readPreamble();
    QString replyTo(StreamRequest &request);
    QString checkAnswer(StreamRequest &request);

    Connection &m_connection;
    ServiceState &m_state;
    const StreamFaults &m_faults;
    std::optional<QString> m_sessionId;
    std::optional<qint32> m_challenge;
};

} // namespace orvelin::devserver
