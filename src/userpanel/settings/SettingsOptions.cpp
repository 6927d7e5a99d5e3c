/*
 * Works out what the settings tab may offer from the player settings, the traits of their agent
 * and two facts about the session. The result of of() is a snapshot, so it has to be made again
 * when the settings change. Languages and protocols come as spans over constant tables, which stay
 * valid for the whole run.
 */
#include "userpanel/settings/SettingsOptions.h"

#include "core/GlobalConsts.h"
#include "core/SettingsModel.h"

namespace orvelin {
namespace {

using namespace GlobalConsts;

// Runtime versions: major times ten plus minor.
constexpr int kFirstRuntimeWithStyles = 102;
// Runtime 11.1 counts as 111 and is still limited; 11.2 is not, unless the device is a smart TV.
constexpr int kFirstUnlimitedRuntime = 112;

constexpr ProtocolOption cProtocols[] = {
    {"AD"_L1, SettingsModel::CONN_PROT_SOCK_NO_HDR_D},
    {"BD"_L1, SettingsModel::CONN_PROT_SOCK_HDR_D},
    {"GD"_L1, SettingsModel::CONN_PROT_URL_STREAM_D},
    {"HSP"_L1, SettingsModel::CONN_PROT_HSP},
};

// Not an extension of the table above: "BD" is absent, so a protocol picked from one table may
// have no entry in the other.
constexpr ProtocolOption cProtocolsAdmin[] = {
    {"AD"_L1, SettingsModel::CONN_PROT_SOCK_NO_HDR_D},
    {"GD"_L1, SettingsModel::CONN_PROT_URL_STREAM_D},
    {"AS"_L1, SettingsModel::CONN_PROT_SOCK_NO_HDR_S},
    {"GS"_L1, SettingsModel::CONN_PROT_URL_STREAM_S},
    {"HSP"_L1, SettingsModel::CONN_PROT_HSP},
};

constexpr LanguageOption kLithuanian{u"Lietuvių", LOCALE_LT, "LanguageLT"_L1, LANGUAGE_LT};
constexpr LanguageOption kEnglish{u"English", LOCALE_EN, "LanguageEN"_L1, LANGUAGE_EN};
constexpr LanguageOption kRomanian{u"Română", LOCALE_RO, "LanguageRO"_L1, LANGUAGE_RO};

constexpr LanguageOption localLT[] = {kLithuanian, kEnglish};
constexpr LanguageOption localRO[] = {kRomanian, kEnglish};
constexpr LanguageOption localEN[] = {kEnglish};

} // namespace

SettingsOptions SettingsOptions::of(const PlayerSettingsVO &settings, bool isAdmin, bool inPage)
{
    const AgentTraits agent = AgentTraits::of(settings.agentID);
    const int runtime = settings.flashVersionNum_();
    // Designated initializers must follow the order of declaration in the struct, and a field left
    // out silently keeps its default.
    return {.isAdmin = isAdmin,
            .inPage = inPage,
            .isLimitedRuntime = settings.isSmartTV() || runtime < kFirstUnlimitedRuntime,
            .playsHls = settings.UseHlsProtocol(),
            .offersDisplay = !agent.setTopBoxOnly,
            .offersStyle = runtime >= kFirstRuntimeWithStyles,
            .offersInteractiveFullScreen = settings.fullScreenInteractiveAvailable(),
            .offersTimeShift = agent.offersTimeShift,
            .offersLanguage = settings.languageForcedID == VALUE_NOT_SET,
            .offersPinChange = agent.offersPinChange,
            .fontSizeInForce = settings.epgFontSize};
}

std::span<const LanguageOption> SettingsOptions::languages(const AgentTraits &build)
{
    switch (build.languages) {
    case AgentTraits::Languages::Romanian:
        return localRO;
    case AgentTraits::Languages::EnglishOnly:
        return localEN;
    case AgentTraits::Languages::Lithuanian:
        break;
    }
    return localLT;
}

std::span<const ProtocolOption> SettingsOptions::protocols(int streamChannel) const
{
    // An admin on channel 2 gets the ordinary table, so the list must be fetched again when the
    // channel changes.
    if (isAdmin && streamChannel == 1)
        return cProtocolsAdmin;
    return cProtocols;
}

} // namespace orvelin
