#pragma once

#include <QIcon>
#include <QStringList>

namespace orvelin {

/// The run-time record of one channel. It is no widget: ChannelPainter draws it in lists, and a
/// LogoButton shows it as a button.
struct ChannelButton
{
    enum BadgePosition { POS_UPPER_LEFT = 0, POS_LOWER_LEFT = 1 };

    /// The `channelStatus` of the channel that is being moved.
    static constexpr int kStatusMoving = 1;

    int channelID = 0;
    int buttonID = 0;
    QString channelName;
    /// Shown when the name is empty.
    QString toolTipString;

    /// What the user types to reach the channel; -1 for none.
    int shortcutNumber = -1;
    int orderNumber = 0;
    /// The group of ten, counted from 1.
    int groupID = 0;

    /// The user may watch the channel.
    bool isActive = false;
    /// The channel accepts clicks.
    bool channelEnabled = false;
    bool isDemo = false;
    bool isDemoReg = false;
    bool isPreview = false;
    /// One of GlobalConsts::CHANNEL_LOCK_STATUS_...
    int channelLockStatus = 0;
    int channelStatus = 0;

    /// The partners that carry the same programme in a higher and a lower quality; 0 for none.
    int upChannelID = 0;
    int dnChannelID = 0;
    /// The audio tracks as the service sends them, and their language codes in upper case.
    QString chanAudioInfo;
    QStringList chanAudioList;

    /// The logo.
    QIcon enabledSkinHiRes;
    QIcon disabledSkinHiRes;
    /// The logo once the record has been filled from the service's; null before.
    QIcon buttonSkin;

    bool visible = true;
    bool selected = false;

    /// Whether the number badge, and with it the highlight, is painted.
    bool showNumber = false;
    bool drawNumber = false;
    qreal shortcutNumberAlpha = 0.5;
    BadgePosition shortcutNumberPosition = POS_UPPER_LEFT;
    /// The device's platform code; "GTV" has a tighter badge.
    QString osType;

    /// The channel itself, without what belongs to one showing of it: the badge, the selection, the
    /// visibility and the two optional pictures.
    ChannelButton clone() const;
};

} // namespace orvelin
