/*
 * Copies the service's answers into the settings in force. Tables pair a key of the answer with a
 * member of PlayerSettingsVO, and a loop over each table does the copying; what needs a rule of
 * its own is handled beside the loops. The application's settings are stored in full before the
 * version is judged, whereas the player's settings are taken only once the server's time has been
 * read. The server's time can also be applied alone, through the same function.
 */
#include "app/settings/ServiceSettings.h"

#include "core/PlayerSettingsVO.h"
#include "core/funcs/Dates.h"
#include "core/funcs/Versions.h"

namespace orvelin {
namespace {

/// A build for the desktop package would be held to the service's third range of versions.
constexpr bool kDesktopBuild = false;

// A pointer to a member lets one loop fill many settings of the same type. A further setting takes
// just a row in the table of its type.
template <typename T>
struct Field
{
    const char *key;
    T PlayerSettingsVO::*member;
};

using VO = PlayerSettingsVO;

// Assigned whatever the answer holds, so an earlier value does not survive, unlike the texts in
// the next table.
constexpr Field<QString> kAppTexts[] = {
    {"POSTER_1", &VO::poster1},
    {"NEW_PLAYER_URL", &VO::newPlayerURL},
    {"NEW_PLAYER_MESSAGE", &VO::newPlayerMessage},
    {"UPDATE_MESSAGE", &VO::updateMessage},
};

/// These keep their value where the service has none.
constexpr Field<QString> kAgentTexts[] = {
    {"SUPPORT_EMAIL", &VO::agentSupportEmail}, {"SUPPORT_SITE", &VO::agentSupportSite},
    {"MESSAGE_REG", &VO::agentMessageReg},     {"MESSAGE_SUBS", &VO::agentMessageSub},
    {"PLAYER_NAME", &VO::agentPlayerName},
};

// The number in a key is not always that of its member: "STREAM_SERVER_2" fills resourceServer1_2,
// while "STREAM_SERVER_2_S1" fills resourceServer2_S1. Do not pair them by number.
constexpr Field<QString> kStreamServers[] = {
    {"STREAM_SERVER_1", &VO::resourceServer1_1},
    {"STREAM_SERVER_2", &VO::resourceServer1_2},
    {"STREAM_SERVER_1_S1", &VO::resourceServer1_S1},
    {"STREAM_SERVER_3", &VO::resourceServer3},
    {"STREAM_SERVER_4", &VO::resourceServer4},
    {"STREAM_SERVER_2_S1", &VO::resourceServer2_S1},
    {"STREAM_SERVER_5", &VO::resourceServer5},
    {"STREAM_SERVER_6", &VO::resourceServer6},
};

constexpr Field<int> kPlayerNumbers[] = {
    {"DAYS_FOR_EPG", &VO::daysForEPG},
    {"TIMER_DEMO_USER", &VO::delayInSecDemoUser},
    {"TIMER_REG_USER", &VO::delayInSecRegUser},
    {"TIER_1_DAYS", &VO::tier1Days},
    {"TIER_2_DAYS", &VO::tier2Days},
    {"TIER_3_DAYS", &VO::tier3Days},
    {"TIMER_DEMO_IP_PURGE", &VO::timerDemoIpPurge},
};

/// `ranges` are those of the web player, the device package and the desktop package, joined by ":".
bool checkVersion(PlayerSettingsVO &settings, const QString &ranges, bool inPage)
{
    // The order must be that of the ranges, since one index picks from both lists.
    constexpr QLatin1StringView kOwnVersions[] = {VO::playerVersion, VO::apkPlayerVersion,
                                                  VO::dskPlayerVersion};
    const QStringList parts = ranges.split(u':');
    // A page takes the first range, and so does everything else if there is only one. Outside a
    // page "a:b:c" gives index 1, because kDesktopBuild is false. Splitting yields at least one
    // part even for an empty text, so the index is always within the list.
    const int kind = inPage || parts.size() < 2 ? 0 : kDesktopBuild && parts.size() == 3 ? 2 : 1;
    settings.plrVersion = kOwnVersions[kind];
    return GlobalFuncs::isVersionCompliant(settings.plrVersion, parts[kind]);
}

} // namespace

bool asksForRedirect(const Value &answer)
{
    // A code of nothing but blanks counts as none.
    return !answer["R_CTY_CODE"].toString().trimmed().isEmpty();
}

bool applyAppSettings(PlayerSettingsVO &settings, const Value &answer, int agent, bool inPage)
{
    for (const auto &[key, member] : kAppTexts)
        settings.*member = answer[key].toString();
    for (const auto &[key, member] : kAgentTexts) {
        if (const QString text = answer[key].toString(); !text.isEmpty())
            settings.*member = text;
    }
    // Done after the loop, so that it acts on the address now in force, whether new or kept.
    if (!inPage)
        settings.agentSupportSite.replace("flash"_L1, "android"_L1);

    settings.is64bit = false;
    settings.newPlayerAvailable = answer["NEW_PLAYER_AVAILABLE"].toBool();
    settings.newPlayerInstall = answer["NEW_PLAYER_INSTALL"].toBool();
    settings.newPlayerMessageDefaultButton = answer["NEW_PLAYER_INSTALL_DEFAULT_BTN"].toInt();
    settings.appRestartInterval_ = std::chrono::seconds(answer["TIMER_SHUTDOWN"].toInt());
    settings.agentID = agent;
    // Comes last, so a refused version still leaves the settings filled, among them the address
    // and message for a new player.
    return checkVersion(settings, answer["PLAYER_VERSION"].toString(), inPage);
}

bool applyPlayerSettings(PlayerSettingsVO &settings, const Value &answer,
                         std::chrono::milliseconds roundTrip)
{
    // Half the round trip stands for the answer's way back: 300 ms add 150 ms to the server's
    // time. This has to come first, as a failure must leave the other settings untouched.
    if (!applyServerTime(settings, answer, roundTrip / 2))
        return false;
    for (const auto &[key, member] : kStreamServers)
        settings.*member = answer[key].toString();
    for (const auto &[key, member] : kPlayerNumbers)
        settings.*member = answer[key].toInt();
    // Brings the number just read into range: -3 becomes 0, and too large a number becomes
    // kMostDaysForEPG.
    settings.daysForEPG = std::clamp(settings.daysForEPG, 0, VO::kMostDaysForEPG);
    return true;
}

bool applyServerTime(PlayerSettingsVO &settings, const Value &answer, std::chrono::milliseconds age)
{
    const QDateTime time = GlobalFuncs::dateTimeStringToDate(answer["SERVER_TIME"].toString());
    // A time that cannot be read leaves the earlier one in force.
    if (time.isValid())
        settings.setServerTime(time.addMSecs(age.count()));
    return time.isValid();
}

} // namespace orvelin
