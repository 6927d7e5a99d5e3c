#pragma once

#include "core/GlobalConsts.h"

#include <QLatin1StringView>

namespace orvelin {

/// Everything in which the builds for the service's resellers (agents) differ. The defaults are
/// those of an agent without wishes of its own; the table is in AgentTraits.cpp.
struct AgentTraits
{
    enum class Languages { Lithuanian, Romanian, EnglishOnly };

    enum class DateStyle {
        Iso,       ///< 2024-01-05, 24 hours
        DayFirst,  ///< 05/01, 12 hours
        MonthFirst ///< 01/05, 12 hours
    };

    enum class LoginLayout {
        Full,   ///< e-mail, reminder, registration and, on a device, the close-player button
        Email,  ///< the same without the close-player button
        UserId, ///< a user id and the password, nothing else
    };

    /// The traits of the agent with this number; the defaults for an unknown number.
    static AgentTraits of(int agentNumber);

    /// The service's own build sells subscriptions and shares bookmarks; resellers' builds do not.
    bool isReseller() const { return number > 0; }

    /// The locale before the user has chosen a language.
    QLatin1StringView defaultLocale() const;
    /// The locale in which this agent's build shows the language `languageID`.
    QLatin1StringView localeFor(int languageID) const;

    int number = GlobalConsts::AGENT_QIV;

    /// Names the agent's own logo; empty for the default logo.
    QLatin1StringView logoName{};
    /// Ends the names of the agent's help documents.
    QLatin1StringView helpSuffix{};
    Languages languages = Languages::Lithuanian;
    DateStyle dateStyle = DateStyle::Iso;
    /// The start-up splash does not name the service.
    bool unbrandedSplash = false;
    /// Always the set-top-box layout; the settings tab offers no interface options.
    bool setTopBoxOnly = false;

    LoginLayout loginLayout = LoginLayout::Full;
    /// The login window's error messages speak of a user id instead of an e-mail address.
    bool loginErrorsNameUserId = false;
    /// The about tab captions the account as a user id.
    bool aboutNamesUserId = false;
    /// Registration and password reminders go through the agent, whose message is shown instead.
    bool managesAccounts = false;
    bool offersPasswordChange = true;
    bool offersPinChange = false;
    /// "Subscribe" opens the agent's support site and restarts, instead of the subscription tab.
    bool subscribesOnSupportSite = false;

    /// Users without an account get only the first two groups of a short line-up.
    bool cutsDemoLineUp = true;
    int shortcutNumberPosition = GlobalConsts::POS_UPPER_LEFT;
    bool offersAudioLanguages = true;

    /// The guide's time shift can be set and is labelled, and texts name the broadcast's country.
    bool offersTimeShift = true;
    /// A time shift that is always on, where the label is not empty.
    QLatin1StringView fixedTimeShiftLabel{};
    int fixedTimeShiftMins = 0;
    bool liveIconWhileShifted = false;
};

} // namespace orvelin
