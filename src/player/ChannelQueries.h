#pragma once

#include <QStringList>

#include <optional>

namespace orvelin {

struct PlayRequestVO;

/// What the player shell asks about channels.
class ChannelQueries
{
public:
    /// A channel's partners in the other picture quality; 0 for none.
    struct Partners
    {
        int upChannelID = 0;
        int dnChannelID = 0;
    };

    virtual ~ChannelQueries() = default;

    /// -1 for none. It need not be the channel that plays.
    virtual int getSelectedChannelID() const = 0;
    /// Of the selected channel.
    virtual int getAudioLangCount() const = 0;
    virtual QStringList getChannelAudioList(int channelID) const = 0;
    /// The shell's audio language has changed.
    virtual void updateAudLangSelection(int channelID) = 0;

    /// A load begins: shows the programme's information and limits a preview channel.
    virtual void onCheckChannelStatus() = 0;
    /// Moves to the playing channel's partner, and answers with the partners of the channel that
    /// was playing. Nothing when there is none to move to.
    virtual std::optional<Partners> flipPlayingItemChannel(const PlayRequestVO &request) = 0;
};

} // namespace orvelin
