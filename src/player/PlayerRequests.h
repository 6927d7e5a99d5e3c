#pragma once

class QString;

namespace orvelin {

/// What the viewer asks the player to show: the information over the video, what is on now, the
/// help, the channel list, the bookmark and the sharing forms; and the guide's answer to a saved
/// bookmark. Each opens or closes its window and returns. The shell implements it, and stays for
/// as long as the event loop runs.
class PlayerRequests
{
public:
    virtual ~PlayerRequests() = default;

    virtual void onInfoControl() = 0;
    virtual void infoControlClose() = 0;
    virtual void showNowOn() = 0;
    virtual void onHelpScreenRequest() = 0;
    virtual void onChannelListScreenRequest() = 0;
    virtual void onBookmarkRequest() = 0;
    virtual void onPostToFbRequest() = 0;
    /// The guide has saved the bookmark that the shell asked for, under `guid`.
    virtual void onBookmarkSaved(const QString &guid) = 0;
};

} // namespace orvelin
