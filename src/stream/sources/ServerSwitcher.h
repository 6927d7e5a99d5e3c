#pragma once

#include "platform/base/Clock.h"
#include "stream/QivStreamResource.h"

namespace orvelin {

/// The single-connection fetcher's choice of server and transport, by measured speed. It changes
/// the fetcher's copy of the resource, which must outlive it.
///
/// A dynamic connection alternates between the alternative server and the main slot, which the
/// main and the supplementary server take in turn. A static one goes round all three.
class ServerSwitcher final
{
public:
    explicit ServerSwitcher(QivStreamResource &resource)
        : m_resource(resource)
    {}

    /// Back to the main server, with nothing measured.
    void reset();
    /// The address in use. An empty one is given up for the main server.
    QString chooseAddress();

    void recordRate(qint64 bytes, int sequences, Clock::Duration duration);
    /// `checkBitRate` is the rate to beat in kbit/s, or 0 while it is unknown.
    bool shouldStay(int bufferedSeconds, double checkBitRate) const;
    /// Moves on, and while the transport is being searched flips it after each lap.
    void switchServer();

private:
    struct Measurement
    {
        double downRate = 0;
        double seqsPerSec = 0;
        std::optional<Clock::Duration> time;
    };

    bool rotatesStatically() const;
    Measurement &measurementInUse() { return m_addrInUseNdx == 0 ? m_main : m_alternative; }

    QivStreamResource &m_resource;
    int m_addrInUseNdx = 0;
    Measurement m_main;
    /// Shared by the alternative and the supplementary server.
    Measurement m_alternative;
    std::optional<Clock::Duration> m_serverSwitchTime;
};

} // namespace orvelin
