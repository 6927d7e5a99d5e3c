#include "core/AgentTraits.h"

#include <algorithm>

namespace orvelin {

using namespace GlobalConsts;

namespace {

using Languages = AgentTraits::Languages;
using DateStyle = AgentTraits::DateStyle;
using LoginLayout = AgentTraits::LoginLayout;

constexpr AgentTraits kAgents[] = {
    {
        .number = AGENT_QIV,
        .logoName = "qiv"_L1,
    },
    {
        .number = AGENT_FERUN,
        .logoName = "ferun"_L1,
        .helpSuffix = "_ferun"_L1,
        .unbrandedSplash = true,
        .loginLayout = LoginLayout::Email,
        .managesAccounts = true,
    },
    {
        .number = AGENT_HALDO,
        .logoName = "haldo"_L1,
        .helpSuffix = "_hlx"_L1,
        .unbrandedSplash = true,
        .loginLayout = LoginLayout::UserId,
        .loginErrorsNameUserId = true,
        .aboutNamesUserId = true,
    },
    {
        .number = AGENT_ISBOR,
        .logoName = "isbor"_L1,
        .helpSuffix = "_isbor"_L1,
        .loginLayout = LoginLayout::UserId,
        .managesAccounts = true,
        .offersPinChange = true,
        .offersTimeShift = false,
    },
    {
        .number = AGENT_JAMUK,
        .unbrandedSplash = true,
    },
    {
        .number = AGENT_LOTRA,
        .languages = Languages::Romanian,
        .dateStyle = DateStyle::DayFirst,
        .loginLayout = LoginLayout::Email,
        .offersPasswordChange = false,
        .subscribesOnSupportSite = true,
        .cutsDemoLineUp = false,
        .shortcutNumberPosition = POS_LOWER_LEFT,
        .offersAudioLanguages = false,
    },
    {
        .number = AGENT_NESKO,
        .languages = Languages::EnglishOnly,
        .setTopBoxOnly = true,
        .loginLayout = LoginLayout::UserId,
        .managesAccounts = true,
    },
    {
        .number = AGENT_MIRNAK,
        .logoName = "mirnak"_L1,
        .languages = Languages::EnglishOnly,
        .dateStyle = DateStyle::MonthFirst,
        .unbrandedSplash = true,
        .loginLayout = LoginLayout::UserId,
        .aboutNamesUserId = true,
        .managesAccounts = true,
        .fixedTimeShiftLabel = "CHICAGO"_L1,
        .fixedTimeShiftMins = -420,
        .liveIconWhileShifted = true,
    },
    {
        .number = AGENT_RUKSO,
        .logoName = "rukso"_L1,
        .helpSuffix = "_rukso"_L1,
        .unbrandedSplash = true,
        .loginLayout = LoginLayout::Email,
        .managesAccounts = true,
    },
    {
        .number = AGENT_TAVEM,
        .logoName = "tavem"_L1,
        .helpSuffix = "_tavem"_L1,
        .loginLayout = LoginLayout::UserId,
        .managesAccounts = true,
        .offersPinChange = true,
        .offersTimeShift = false,
    },
};

} // namespace

AgentTraits AgentTraits::of(int agentNumber)
{
    const auto row = std::ranges::find(kAgents, agentNumber, &AgentTraits::number);
    return row != std::end(kAgents) ? *row : AgentTraits{.number = agentNumber};
}

QLatin1StringView AgentTraits::defaultLocale() const
{
    return localeFor(VALUE_NOT_SET);
}

QLatin1StringView AgentTraits::localeFor(int languageID) const
{
    if (languages == Languages::EnglishOnly || languageID == LANGUAGE_EN)
        return LOCALE_EN;
    if (languages == Languages::Romanian)
        return LOCALE_RO;
    return languageID == LANGUAGE_RU ? LOCALE_RU : LOCALE_LT;
}

} // namespace orvelin
