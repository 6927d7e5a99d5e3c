#pragma once

#include "guide/GuideContext.h"

#include <QString>

namespace orvelin {

struct PlayingItemVO;

/// The figures that a guide shows about the stream. An empty text is not shown.
class StreamInfo final
{
public:
    explicit StreamInfo(const GuideContext &context);

    /// The seconds by which `position` lags the broadcast, while that is nearly live.
    QString delayText(const PlayingItemVO &item, double position) const;
    static QString sequencesText(int sequences, const QString &prefix);
    /// A dot while the stream is pinned to one server.
    QString sourceFixedText() const;

    /// Pins the stream to its next server, or releases it.
    void onBufferSeqsClick();

private:
    const GuideContext m_context;
    bool m_sourceServerFixed = false;
};

} // namespace orvelin
