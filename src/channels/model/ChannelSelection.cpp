/*
 * Keeps the selected channel as a copy and mirrors its mark into the line-up, where it is looked
 * up by id, so the selection survives sorting and even the channel's removal. step() searches for
 * the next active channel and hands it to select(), which moves the mark and closes opened locks.
 * settle() reports the place of whatever is selected when it runs.
 */
#include "channels/model/ChannelSelection.h"

#include "channels/model/ChannelLineUp.h"
#include "core/GlobalConsts.h"

namespace orvelin {

namespace {

constexpr int kPastTheEnd = -1;
constexpr int kAboveTheTop = -2;

// Needs a count above 0. Among 23 channels, -1 from 0 wraps to 22, +10 from 15 gives 25 and so the
// last index 22, and +10 from 22 is past the end.
int neighbour(int index, int distance, int count)
{
    const int next = index + distance;
    if (qAbs(distance) == 1)
        return (next + count) % count;
    if (next < 0)
        return kAboveTheTop;
    if (next < count)
        return next;
    // A last row that is too short for this column offers its last channel.
    const int last = count - 1;
    return next / ChannelLineUp::kGroupSize == last / ChannelLineUp::kGroupSize ? last
                                                                                : kPastTheEnd;
}

} // namespace

ChannelSelection::ChannelSelection(ChannelLineUp &lineUp)
    : m_lineUp(lineUp)
{}

const ChannelButton *ChannelSelection::channel() const
{
    if (!m_selected)
        return nullptr;
    const ChannelButton *listed = m_lineUp.find(m_selected->channelID);
    return listed ? listed : &*m_selected;
}

int ChannelSelection::index() const
{
    // A selected channel that the line-up lacks counts as row 0, which gives step() a place to
    // start from.
    return m_selected ? std::max(m_lineUp.indexOf(m_selected->channelID), 0) : -1;
}

void ChannelSelection::select(const ChannelButton &channel)
{
    // A copy, since `channel` may lie in the line-up that is about to change.
    ChannelButton chosen = channel;
    if (const ChannelButton *left = this->channel();
        left && left->channelID != chosen.channelID
        && left->channelLockStatus == GlobalConsts::CHANNEL_LOCK_STATUS_UNLOCKED) {
        m_lineUp.lockAllAgain();
    }
    // The old mark has to go while m_selected still names the old channel.
    mark(false);
    m_selected = std::move(chosen);
    mark(true);
}

void ChannelSelection::clear()
{
    m_settleTimer.stop();
    mark(false);
    m_selected.reset();
}

bool ChannelSelection::step(int distance, bool announce)
{
    if (!m_selected)
        return false;

    const int count = m_lineUp.rowCount();
    int target = index();
    for (int tried = 0; tried < count; ++tried) {
        target = neighbour(target, distance, count);
        // Only a row step over the top returns true; one past the end leaves the selection alone
        // and returns false.
        if (target < 0)
            return target == kAboveTheTop;
        if (!m_lineUp.channels()[target].isActive)
            continue;
        // Once settle() has set this flag, a step still looks for its target but selects nothing.
        if (!m_stepInProgress) {
            m_settleTimer.stop();
            select(m_lineUp.channels()[target]);
            if (announce)
                m_settleTimer.start();
        }
        break;
    }
    return false;
}

void ChannelSelection::mark(bool selected)
{
    if (!m_selected)
        return;
    m_selected->selected = selected;
    m_lineUp.change(m_selected->channelID,
                    [selected](ChannelButton &channel) { channel.selected = selected; });
}

void ChannelSelection::settle()
{
    const ChannelButton *selected = channel();
    if (!selected)
        return;
    m_stepInProgress = true;
    // The shortcut number 23 gives place 3.
    const int place = qAbs(selected->shortcutNumber % ChannelLineUp::kGroupSize);
    emit settled({selected->groupID, place, selected->channelID});
}

} // namespace orvelin
