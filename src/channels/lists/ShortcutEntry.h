#pragma once

#include "platform/base/Timer.h"

#include <optional>

namespace orvelin {

/// Collects the two digits of a shortcut number, for two seconds from the first key.
///
/// A 0 counts as not typed: as the first digit it is ignored, and after it has completed a number
/// another digit may take its place. A third digit only clears the entry.
class ShortcutEntry final
{
public:
    /// The number that this digit completes, if any.
    std::optional<int> type(int digit);
    void clear();

private:
    int m_group = 0;
    int m_channel = 0;
    Timer m_window{Timer::SingleShot, 2s, [this] { clear(); }};
};

} // namespace orvelin
