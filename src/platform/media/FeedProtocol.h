#pragma once

#include <QByteArray>

#include <chrono>
#include <memory>
#include <mutex>

struct mpv_stream_cb_info;

namespace orvelin {

class ByteFeed;

/// Pauses inside a stream's callbacks, which only tests set: they widen the windows in which
/// libmpv's threads meet there.
struct FeedPauses
{
    /// After the close has done its work, before it returns to libmpv.
    std::chrono::milliseconds afterClose{0};
    /// Inside a cancel, before it reaches the feed.
    std::chrono::milliseconds inCancel{0};
};

/// Hands the newest feed to libmpv, which opens it by address on a thread of its own.
///
/// libmpv 0.35 breaks its header's promise that no callback follows a stream's close: its core
/// thread can cancel a stream after the opener thread has closed it, and while it closes it. So a
/// stream's cookie is a number that is never used twice, each callback looks its feed up under a
/// lock and holds a share of it while inside, and the close only takes the stream off the list:
/// a later callback finds nothing and does nothing, and a feed goes only after the last callback
/// inside it has returned.
class FeedProtocol final
{
public:
    static constexpr char kScheme[] = "orvelin-feed";

    explicit FeedProtocol(FeedPauses pauses = {});

    /// Cancels the previous feed, so that nothing keeps waiting for it. Returns the address under
    /// which libmpv opens the new one; after a null feed the address opens nothing.
    QByteArray offer(std::shared_ptr<ByteFeed> feed);

    /// libmpv's opener for the scheme, on libmpv's thread; `self` is the protocol.
    static int open(void *self, char *address, mpv_stream_cb_info *info);

    /// The streams that libmpv holds open, of all engines together.
    static qsizetype openStreamCount();

private:
    const FeedPauses m_pauses;
    std::mutex m_mutex;
    std::shared_ptr<ByteFeed> m_feed;
    QByteArray m_address;
    quint64 m_count = 0;
};

} // namespace orvelin
