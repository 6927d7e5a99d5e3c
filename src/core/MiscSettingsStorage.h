#pragma once

#include "core/GlobalConsts.h"
#include "core/stores/Fields.h"
#include "platform/base/FileStore.h"

namespace orvelin {

/// What playback and start-up remember between runs. One record serves the whole program; it is
/// restored when it is made, and its store holds what the last saveItems() wrote.
class MiscSettingsStorage final
{
public:
    explicit MiscSettingsStorage(const QString &dataDir);
    Q_DISABLE_COPY_MOVE(MiscSettingsStorage)

    static Fields<MiscSettingsStorage> fields();

    void saveItems();

    int mediaScaleModeNdx = GlobalConsts::SCALE_MODE_16_9_NDX;
    /// 0 for none.
    int selectedChannelID = 0;
    ChannelChoices channelScaleModes_;
    ChannelChoices channelAudioLangs;
    /// The web guide's time-shift toggle.
    bool epgTimeDeltaOn = false;
    /// Identifies this installation to the service. Empty until the main controller makes it.
    QString userCookie;
    /// The next start resumes the last item.
    bool autoPlayLastItem = false;
    int mainWindowLeft = 0;
    int mainWindowTop = 0;
    int mainWindowWidth = 0;
    int mainWindowHeight = 0;

private:
    FileStore m_store;
};

} // namespace orvelin
