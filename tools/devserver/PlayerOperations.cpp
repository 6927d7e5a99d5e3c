/*
 * Answers the player's calls about settings, channels, profiles, bookmarks and sessions. The table
 * at the end ties each name to a signature and a function; as arguments fit the signature before a
 * call, the functions index them without checking how many there are. Calls that name a user look
 * up the account in the shared ServiceState, read or change it in place, and answer with rows, an
 * id or a refusal. New profiles, bookmarks and addresses take their ids from state.nextId(), and
 * the change and delete calls find them again by those ids.
 */
#include "devserver/Answers.h"
#include "devserver/Operation.h"
#include "platform/base/Literals.h"

#include <QUuid>

#include <algorithm>

namespace orvelin::devserver {
namespace {

enum ErrorNumber { kUnknownUser = 1, kUnknownItem, kUnknownRecipient };

ValueRecord unknownUser()
{
    return refused(kUnknownUser, u"Unknown user"_s);
}

Value getAppSettings(ServiceState &, const ValueList &)
{
    // Nothing here depends on the state or the arguments. Durations go out as plain counts of
    // seconds, so 24h becomes 86400.
    return ValueRecord{
        {"R_CTY_CODE", ""},
        {"POSTER_1", ""},
        {"PLAYER_NAME", "Orvelin"},
        {"PLAYER_VERSION", "1.11.0-1.11.9:1.11.0-1.11.9:1.11.0-1.11.9"},
        {"NEW_PLAYER_URL", ""},
        {"NEW_PLAYER_AVAILABLE", 0},
        {"NEW_PLAYER_INSTALL", 0},
        {"NEW_PLAYER_MESSAGE", ""},
        {"NEW_PLAYER_INSTALL_DEFAULT_BTN", 0},
        {"UPDATE_MESSAGE", ""},
        {"TIMER_SHUTDOWN", std::chrono::seconds(24h).count()},
        {"SUPPORT_EMAIL", "support@example.com"},
        {"SUPPORT_SITE", "https://help.example.com/"},
        {"MESSAGE_REG",
         "To open an account or to get a new password, write to support@example.com."},
        {"MESSAGE_SUBS",
         "To renew or change your subscription, write to <b>support@example.com</b>.<br>"
         "We answer within one working day."},
    };
}

Value getPlayerSettings(ServiceState &state, const ValueList &)
{
    // Each tier has another main server, so the tier in use can be told from where requests go.
    const auto server = [&state](int index) { return state.streamServers.value(index); };
    // The servers are dealt out shifted by one for each tier: STREAM_SERVER_1, 3 and 5 get servers
    // 0, 1 and 2, while STREAM_SERVER_2, 4 and 6 get servers 1, 2 and 0. An index beyond the
    // configured servers gives an empty text.
    return ValueRecord{
        {"R_CTY_CODE", ""},
        {"SERVER_TIME", timeText(state.now())},
        {"DAYS_FOR_EPG", state.archiveDays},
        {"TIMER_DEMO_USER", std::chrono::seconds(5min).count()},
        {"TIMER_REG_USER", std::chrono::seconds(15min).count()},
        {"TIMER_DEMO_IP_PURGE", std::chrono::seconds(24h).count()},
        {"STREAM_SERVER_1", server(0)},
        {"STREAM_SERVER_2", server(1)},
        {"STREAM_SERVER_1_S1", server(2)},
        {"STREAM_SERVER_3", server(1)},
        {"STREAM_SERVER_4", server(2)},
        {"STREAM_SERVER_2_S1", server(0)},
        {"STREAM_SERVER_5", server(2)},
        {"STREAM_SERVER_6", server(0)},
        {"TIER_1_DAYS", 7},
        {"TIER_2_DAYS", 11},
        {"TIER_3_DAYS", state.archiveDays},
    };
}

Value getServerTime(ServiceState &state, const ValueList &)
{
    return ValueRecord{{"SERVER_TIME", timeText(state.now())}};
}

Value getServerListForTest(ServiceState &state, const ValueList &)
{
    constexpr std::pair<const char *, const char *> kLabels[] = {
        {"VNO", "Vilnius"}, {"FRA", "Frankfurt"}, {"CHI", "Chicago"}};
    ValueList rows;
    for (const auto &[shortLabel, label] : kLabels) {
        // The rows made so far give the index of the current label, so the order of kLabels must
        // match that of the stream servers.
        const QString address = state.streamServers.value(rows.size());
        rows.append(
            ValueRecord{{"IP_ADDR", address}, {"SHORT_LABEL", shortLabel}, {"LABEL", label}});
    }
    return rows;
}

Value terminateSession(ServiceState &state, const ValueList &arguments)
{
    // The session stays in the map and is only marked as ended. An unknown id is accepted as well,
    // so repeating the call changes nothing.
    if (const auto session = state.sessions.find(arguments[0].toString());
        session != state.sessions.end())
        session->second.ended = true;
    return accepted(1);
}

/// Those that `order` lists come first, in that order.
std::vector<Channel> inOrder(std::vector<Channel> channels, const QString &order)
{
    // `next` is the end of the part already in order. Each listed channel found from there on is
    // rotated into that place, which moves the ones it passes back by one and keeps their order:
    // 1,2,3,4 with the order "4,2" becomes 4,1,2,3 and then 4,2,1,3. Because the search starts at
    // `next`, a repeated id finds nothing and is skipped, as is an unknown one. An empty order is
    // read as the single id 0, which must belong to no channel.
    auto next = channels.begin();
    for (const QString &id : order.split(u',')) {
        if (const auto found = std::ranges::find(next, channels.end(), id.toInt(), &Channel::id);
            found != channels.end()) {
            std::rotate(next++, found, found + 1);
        }
    }
    return channels;
}

Value getChannelInfo(ServiceState &state, const ValueList &arguments)
{
    constexpr int kGroupSize = 10;
    const int userId = arguments[0].toInt();
    // An unknown user is not refused here: the channels then keep the order they have in the
    // state, and mayWatch decides about each of them.
    const Account *account = state.account(userId);

    ValueList rows;
    for (const Channel &channel :
         inOrder(state.channels, account ? account->defaultOrder : QString())) {
        // Hidden channels and those the user may not watch are listed too, told apart by VISIBLE
        // and ACTIVE. The row count is taken before the row is added: the eleventh channel finds
        // 10 rows and gets GROUP_NUM 10 / 10 + 1 = 2 and ORDER_NUM 11.
        rows.append(ValueRecord{
            {"CHANNEL_ID", channel.id},
            {"CHANNEL_LABEL", channel.name},
            {"GROUP_NUM", rows.size() / kGroupSize + 1},
            {"ORDER_NUM", rows.size() + 1},
            {"ACTIVE", int(state.mayWatch(userId, channel))},
            {"VISIBLE", int(!channel.has(Channel::Hidden))},
            {"IS_LOCKED", int(channel.has(Channel::Locked))},
            {"IS_PREVIEW", int(channel.has(Channel::Preview))},
            {"IS_DEMO", int(channel.has(Channel::Free))},
            {"IS_DEMO_REG", int(channel.has(Channel::Free))},
            {"UP_CHANNEL_ID", channel.hdPartner},
            {"DN_CHANNEL_ID", channel.sdPartner},
            {"AUDIO_INFO_2",
             channel.has(Channel::TwoLanguages) ? "Lietuvių (lt);English (en)" : ""},
        });
    }
    return rows;
}

Value getProfiles(ServiceState &state, const ValueList &arguments)
{
    const Account *account = state.account(arguments[0].toInt());
    // An unknown user and an account without profiles get the same answer, a default Value instead
    // of an empty list.
    if (!account || account->profiles.empty())
        return {};
    ValueList rows;
    for (const Profile &profile : account->profiles) {
        rows.append(ValueRecord{{"PROFILE_ID", profile.id},
                                {"USER_ID", account->id},
                                {"PROFILE_NAME", profile.name},
                                {"CHANNELS_ORDER", profile.channelOrder}});
    }
    return rows;
}

Value createProfile(ServiceState &state, const ValueList &arguments)
{
    Account *account = state.account(arguments[0].toInt());
    if (!account)
        return unknownUser();
    account->profiles.push_back({state.nextId(), arguments[1].toString(), arguments[2].toString()});
    // The answer is the bare id of the new profile, not a record as from changeProfile and
    // delProfile.
    return account->profiles.back().id;
}

Value changeProfile(ServiceState &state, const ValueList &arguments)
{
    // An empty text leaves the field as it was, so a call can change the name or the order alone,
    // but can clear neither.
    const auto replaceUnlessEmpty = [](QString &field, const Value &value) {
        if (!value.toString().isEmpty())
            field = value.toString();
    };
    const int id = arguments[0].toInt();
    Account *account = state.account(arguments[1].toInt());
    if (!account)
        return unknownUser();

    // Id 0 means the account itself rather than a profile. Only its default order can change, the
    // one getChannelInfo sorts by; the name in arguments[2] is ignored.
    if (id == 0) {
        replaceUnlessEmpty(account->defaultOrder, arguments[3]);
        return accepted(id);
    }
    const auto profile = std::ranges::find(account->profiles, id, &Profile::id);
    if (profile == account->profiles.end())
        return refused(kUnknownItem, u"Unknown profile"_s);
    replaceUnlessEmpty(profile->name, arguments[2]);
    replaceUnlessEmpty(profile->channelOrder, arguments[3]);
    return accepted(id);
}

Value delProfile(ServiceState &state, const ValueList &arguments)
{
    const int id = arguments[0].toInt();
    Account *account = state.account(arguments[1].toInt());
    if (!account)
        return unknownUser();
    // The number of erased profiles serves as the flag, so deleting the same id a second time is
    // refused.
    const bool found =
        std::erase_if(account->profiles, [id](const Profile &profile) { return profile.id == id; });
    return found ? accepted(id) : refused(kUnknownItem, u"Unknown profile"_s);
}

void appendBookmarkRow(ValueList &rows, const ServiceState &state, int userId,
                       const Bookmark &bookmark)
{
    const Recording &recording = bookmark.recording;
    const Channel *channel = state.channel(recording.channelId);
    // A recording begins with the tail of the previous guide day, which this day's guide does not
    // cover. Earlier seconds are therefore moved up to the first programme: for channel 7 that is
    // 1200 - 7 = 1193, so a bookmark at second 500 is looked up at 1193 and its BM_OFFSET is
    // counted from there.
    const int second = std::max(bookmark.second, recording.firstProgrammeOffset());
    const auto programme =
        channel ? state.guide.programmeAt(*channel, recording.day, second) : std::nullopt;
    // A bookmark without a known channel or programme gives no row, so an answer can be shorter
    // than the list of bookmarks. A programme implies a channel, which is why both are
    // dereferenced below without another test.
    if (!programme)
        return;

    ValueRecord row = guideRow(*programme, state.mayWatch(userId, *channel));
    row.insert({{"BOOKMARK_ID", bookmark.id},
                {"BM_GUID", bookmark.guid},
                {"BM_OFFSET", second - programme->startOffset},
                {"TITLE", bookmark.title.isEmpty() ? programme->title : bookmark.title},
                {"REF_USER_EMAIL", bookmark.senderEmail}});
    rows.append(row);
}

Value getBookmarks(ServiceState &state, const ValueList &arguments)
{
    ValueList rows;
    if (const Account *account = state.account(arguments[0].toInt())) {
        for (const Bookmark &bookmark : account->bookmarks) {
            // Unlisted bookmarks are left out here, but getBookmarkByGUID still finds them.
            if (bookmark.listed)
                appendBookmarkRow(rows, state, account->id, bookmark);
        }
    }
    std::ranges::reverse(rows); // newest first
    return rows;
}

Value getBookmarkByGUID(ServiceState &state, const ValueList &arguments)
{
    ValueList rows;
    // The call names no user, so every account is searched, and the row tells whether the
    // bookmark's owner may watch the channel.
    for (const auto &[userId, account] : state.accounts) {
        for (const Bookmark &bookmark : account.bookmarks) {
            if (bookmark.guid == arguments[0].toString())
                appendBookmarkRow(rows, state, userId, bookmark);
        }
    }
    return rows;
}

void rememberEmail(ServiceState &state, Account &account, const QString &address, bool otherUser)
{
    // The flag is part of the comparison, so one address can be kept twice, once as another user's
    // and once not.
    const bool known = std::ranges::any_of(account.bookmarkEmails, [&](const BookmarkEmail &email) {
        return email.address == address && email.otherUser == otherUser;
    });
    if (!address.isEmpty() && !known)
        account.bookmarkEmails.push_back({state.nextId(), address, otherUser});
}

Value saveBookmark(ServiceState &state, const ValueList &arguments)
{
    Account *account = state.account(arguments[0].toInt());
    const Recording recording{arguments[1].toInt(), dayOf(arguments[2].toInt())};
    const QString otherUserEmail = arguments[7].toString();
    Account *otherUser = state.accountByEmail(otherUserEmail);
    // Every refusal comes before the first change, so a refused call leaves neither a bookmark nor
    // an address behind.
    if (!account)
        return unknownUser();
    if (!state.channel(recording.channelId) || !recording.day.isValid())
        return refused(kUnknownItem, u"Unknown recording"_s);
    if (!otherUserEmail.isEmpty() && !otherUser)
        return refused(kUnknownRecipient, u"No user has this address"_s);

    // Called once for each owner, so that the two copies have their own id and guid and deleting
    // one leaves the other.
    const auto newBookmark = [&] {
        return Bookmark{.id = state.nextId(),
                        .guid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(),
                        .recording = recording,
                        .second = arguments[3].toInt(),
                        .title = arguments[5].toString()};
    };
    // Only the recipient's copy names a sender; getBookmarks shows it as REF_USER_EMAIL.
    if (otherUser)
        otherUser->bookmarks.emplace_back(newBookmark()).senderEmail = account->email;
    rememberEmail(state, *account, otherUserEmail, true);
    rememberEmail(state, *account, arguments[8].toString(), false);

    // Added after the recipient's copy because `own` is used until the end: if users send to their
    // own address, both copies go into the same list, and a later insertion could leave the
    // reference dangling.
    Bookmark &own = account->bookmarks.emplace_back(newBookmark());
    own.listed = arguments[6].toBool();
    ValueRecord answer = accepted(own.id);
    answer.insert(u"BM_GUID"_s, own.guid);
    return answer;
}

Value getBookmarkEmails(ServiceState &state, const ValueList &arguments)
{
    ValueList rows;
    // An unknown user gets an empty list, as in getBookmarks, not a refusal.
    if (const Account *account = state.account(arguments[0].toInt())) {
        for (const BookmarkEmail &email : account->bookmarkEmails) {
            rows.append(ValueRecord{{"EMAIL_ID", email.id},
                                    {"EMAIL", email.address},
                                    {"OTHER_USER", int(email.otherUser)}});
        }
    }
    return rows;
}

/// Deletes an item of whichever account has it: these calls name no user.
template <auto list>
Value deleteById(ServiceState &state, const ValueList &arguments)
{
    const int id = arguments[0].toInt();
    for (auto &[userId, account] : state.accounts) {
        // `list` is a pointer to a member of Account, so the same code serves bookmarks and
        // addresses; their items need only an `id`. The search stops at the first account that had
        // the id, which relies on ids being unique across accounts.
        if (std::erase_if(account.*list, [id](const auto &item) { return item.id == id; }))
            return accepted(id);
    }
    return refused(kUnknownItem, u"Nothing has this id"_s);
}

// A signature must cover the highest argument its function reads: saveBookmark goes up to
// arguments[8] and so needs at least nine letters, with a text at 5, 7 and 8.
constexpr Operation kOperations[] = {
    {"getAppSettings", "ISII", getAppSettings},
    {"getPlayerSettings", "SSSISII", getPlayerSettings},
    {"getChannelInfo", "ISSI", getChannelInfo},
    {"getProfiles", "ISSI", getProfiles},
    {"createProfile", "ISS", createProfile},
    {"changeProfile", "IISS", changeProfile},
    {"delProfile", "II", delProfile},
    {"terminateSession", "S", terminateSession},
    {"getBookmarks", "I", getBookmarks},
    {"getBookmarkByGUID", "S", getBookmarkByGUID},
    {"saveBookmark", "IIIIISISSSS", saveBookmark},
    {"delBookmark", "I", deleteById<&Account::bookmarks>},
    {"getBookmarkEmails", "I", getBookmarkEmails},
    {"delBookmarkEmail", "I", deleteById<&Account::bookmarkEmails>},
    {"getServerTime", "", getServerTime},
    {"getServerListForTest", "I", getServerListForTest},
};

} // namespace

std::span<const Operation> playerOperations()
{
    // The table has static storage, so the span stays valid for as long as the program runs.
    return kOperations;
}

} // namespace orvelin::devserver
