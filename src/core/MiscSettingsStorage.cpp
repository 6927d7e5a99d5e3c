#include "core/MiscSettingsStorage.h"

namespace orvelin {

MiscSettingsStorage::MiscSettingsStorage(const QString &dataDir)
    : m_store(dataDir, u"MiscSettingsStorageSO"_s)
{
    restoreFields(*this, m_store.load());
}

Fields<MiscSettingsStorage> MiscSettingsStorage::fields()
{
    // 0 asks for the next mode, or language, and is none itself.
    constexpr StoredRange kScaleModes{GlobalConsts::SCALE_MODE_4_3_NDX,
                                      GlobalConsts::SCALE_MODE_NDX_MAX};
    constexpr StoredRange kAudioLanguages{GlobalConsts::AUDIOLANG_1_NDX,
                                          GlobalConsts::AUDIOLANG_NDX_MAX};
    static constexpr Field<MiscSettingsStorage> kFields[] = {
        {"mediaScaleModeNdx"_L1, &MiscSettingsStorage::mediaScaleModeNdx, kScaleModes},
        {"selectedChannelID"_L1, &MiscSettingsStorage::selectedChannelID, {.lowest = 0}},
        {"csmx"_L1, &MiscSettingsStorage::channelScaleModes_, kScaleModes},
        {"calx"_L1, &MiscSettingsStorage::channelAudioLangs, kAudioLanguages},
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
