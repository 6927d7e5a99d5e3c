/*
 * Connects feeds to libmpv's stream callbacks. offer() stores the newest feed under a fresh
 * address, open() turns that address into an entry of a table shared by the whole process, and the
 * read, cancel and close callbacks reach the feed through the entry's cookie. One lock guards the
 * current offer and another the table. open() takes the table's lock while it holds the
 * protocol's, so the table must never call back into a protocol.
 */
#include "platform/media/FeedProtocol.h"

#include "platform/media/ByteFeed.h"

#include <mpv/client.h>
#include <mpv/stream_cb.h>

#include <cstdint>
#include <optional>
#include <thread>
#include <unordered_map>

namespace orvelin {

namespace {

struct OpenStream
{
    std::shared_ptr<ByteFeed> feed;
    FeedPauses pauses;
};

/// The streams that libmpv holds open, by cookie. Every member may be called from any thread.
class OpenStreams final
{
public:
    void *add(OpenStream stream)
    {
        const std::lock_guard lock(m_mutex);
        // Counts up before use, so the first cookie is 1 and not null.
        const std::uintptr_t id = ++m_lastId;
        m_streams.emplace(id, std::move(stream));
        // The cookie only names the stream and is never followed as a pointer.
        return reinterpret_cast<void *>(id); // NOLINT(performance-no-int-to-ptr)
    }

    std::optional<OpenStream> find(void *cookie) const
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_streams.find(reinterpret_cast<std::uintptr_t>(cookie));
        if (found == m_streams.end())
            return std::nullopt;
        // Returns a copy, whose share keeps the feed alive after the lock is released, even if
        // another thread takes the entry meanwhile.
        return found->second;
    }

    std::optional<OpenStream> take(void *cookie)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_streams.find(reinterpret_cast<std::uintptr_t>(cookie));
        if (found == m_streams.end())
            return std::nullopt;
        OpenStream stream = std::move(found->second);
        m_streams.erase(found);
        return stream;
    }

    qsizetype size() const
    {
        const std::lock_guard lock(m_mutex);
        return qsizetype(m_streams.size());
    }

private:
    mutable std::mutex m_mutex;
    std::unordered_map<std::uintptr_t, OpenStream> m_streams;
    std::uintptr_t m_lastId = 0;
};

/// Never destroyed, so that a callback of a libmpv thread that outlives the program's statics
/// still finds it.
OpenStreams &openStreams()
{
    static auto *const streams = new OpenStreams;
    return *streams;
}

int64_t readStream(void *cookie, char *buffer, uint64_t size)
{
    // The table is locked only for the lookup, so however long the read lasts, a cancel can still
    // find the same feed.
    const std::optional<OpenStream> stream = openStreams().find(cookie);
    constexpr int64_t kError = -1;
    return stream ? stream->feed->read({buffer, size}) : kError;
}

void cancelStream(void *cookie)
{
    const std::optional<OpenStream> stream = openStreams().find(cookie);
    if (!stream)
        return;
    std::this_thread::sleep_for(stream->pauses.inCancel);
    stream->feed->cancel();
}

void closeStream(void *cookie)
{
    std::optional<OpenStream> stream = openStreams().take(cookie);
    if (!stream)
        return;
    // Copied out first, because the reset empties the optional. The reset gives up this share of
    // the feed before the pause begins.
    const auto pause = stream->pauses.afterClose;
    stream.reset();
    std::this_thread::sleep_for(pause);
}

} // namespace

FeedProtocol::FeedProtocol(FeedPauses pauses)
    : m_pauses(pauses)
{}

QByteArray FeedProtocol::offer(std::shared_ptr<ByteFeed> feed)
{
    const std::lock_guard lock(m_mutex);
    // Done under the lock, so that open() cannot hand out the old feed between its cancel and its
    // replacement.
    if (m_feed)
        m_feed->cancel();
    m_feed = std::move(feed);
    m_address = QByteArray(kScheme) + "://" + QByteArray::number(++m_count);
    return m_address;
}

int FeedProtocol::open(void *self, char *address, mpv_stream_cb_info *info)
{
    auto &protocol = *static_cast<FeedProtocol *>(self);
    const std::lock_guard lock(protocol.m_mutex);
    // libmpv opens on its own thread and may arrive after a newer offer; its address is then stale
    // and the load fails.
    if (!protocol.m_feed || protocol.m_address != address)
        return MPV_ERROR_LOADING_FAILED;

    // The entry gets its own share, so a later offer() cancels this feed but does not destroy it
    // under the open stream.
    info->cookie = openStreams().add({protocol.m_feed, protocol.m_pauses});
    info->read_fn = &readStream;
    info->cancel_fn = &cancelStream;
    info->close_fn = &closeStream;
    return 0;
}

qsizetype FeedProtocol::openStreamCount()
{
    return openStreams().size();
}

} // namespace orvelin
