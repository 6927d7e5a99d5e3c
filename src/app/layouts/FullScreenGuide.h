#pragma once

namespace orvelin {

/// The guide that covers the picture when it is called up, in a layout that has one instead of a
/// channel bar and a guide panel.
class FullScreenGuide
{
public:
    /// A programme has been chosen and is about to load; the guide gets out of its way.
    virtual void beforePlay() = 0;
    /// The channel on which the channel list opens; -1 for the selected one.
    virtual int channelForList() const = 0;
    /// Shows or hides the stream's figures in the guide, and remembers the choice.
    virtual void toggleBufferInfo() = 0;

protected:
    /// Not owned through the role.
    ~FullScreenGuide() = default;
};

} // namespace orvelin
