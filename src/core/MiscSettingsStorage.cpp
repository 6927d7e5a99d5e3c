#include "core/MiscSettingsStorage.h"

namespace orvelin {

MiscSettingsStorage::MiscSettingsStorage(const QString &dataDir)
    : m_store(dataDir, u"MiscSettingsStorageSO"_s)
{
    const int defaultScaleMode = mediaScaleModeNdx;
    restoreFields(*this, m_store.load());
    // 0 asks for the next mode and is no mode itself.
    if (mediaScaleModeNdx == GlobalConsts::SCALE_MODE_NDX_NEXT)
        mediaScaleModeNdx = defaultScaleMode;
}

Fields<MiscSettingsStorage> MiscSettingsStorage::fields()
{
    static constexpr Field<MiscSettingsStorage> kFields[] = {
        {"mediaScaleModeNdx"_L1, &MiscSettingsStorage::mediaScaleModeNdx},
        {"selectedChannelID"_L1, &MiscSettingsStorage::selectedChannelID},
        {"csmx"_L1, &MiscSettingsStorage::channelScaleModes_},
        {"calx"_L1, &MiscSettingsStorage::channelAudioLangs},
        {"etdo"_L1, &MiscSettingsStorage::epgTimeDeltaOn},
        {"stability_factor"_L1, &MiscSettingsStorage::userCookie},
        {"apli"_L1, &MiscSettingsStorage::autoPlayLastItem},
        {"mwnd_L"_L1, &MiscSettingsStorage::mainWindowLeft},
        {"mwnd_T"_L1, &MiscSettingsStorage::mainWindowTop},
        {"mwnd_W"_L1, &MiscSettingsStorage::mainWindowWidth},
        {"mwnd_H"_L1, &MiscSettingsStorage::mainWindowHeight},
    };
    return kFields;
}

void MiscSettingsStorage::saveItems()
{
    m_store.save(entriesOf(*this));
}

} // namespace orvelin
