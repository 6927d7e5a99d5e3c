#pragma once

#include "stream/sources/QivStreamSourceMixed.h"

namespace orvelin {

/// The speed test's measuring client. Nobody takes its sequences, so each start fetches one batch
/// and stops; so does any failure. `init` or its destruction closes the connection.
class QivStreamSourceTest final : public QivStreamSourceMixed
{
    Q_OBJECT

public:
    explicit QivStreamSourceTest(QObject *parent = nullptr);

    /// The payload bytes of the data sequences received since the connection opened.
    qint64 getBytesReceived() const { return requestBytesReceived(); }

    /// Called for each data sequence, once it has been counted.
    std::function<void(int workerNdx)> onSeqReceivedCB;
    /// Called for each arrival of bytes.
    std::function<void(qsizetype byteCount)> onBytesReceivedCB;
};

} // namespace orvelin
