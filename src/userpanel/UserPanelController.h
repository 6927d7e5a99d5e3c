#pragma once

class QString;

namespace orvelin {

struct QivStreamResource;

/// What the user panel's tabs need from the main controller. It outlives the panel.
class UserPanelController
{
public:
    /// Of the player's last load over the own protocol; without a main server before the first.
    virtual const QivStreamResource &getResource() const = 0;
    /// Drops the media and shows the channels.
    virtual void stopPlayback() = 0;
    virtual double getControlBarScaleFactor() const = 0;
    /// The service has a new parental-lock PIN.
    virtual void onPinChanged(const QString &pin) = 0;

protected:
    ~UserPanelController() = default;
};

} // namespace orvelin
