/*
 * Formats one line of text for a gateway call or for a request to a stream server. Calls are
 * masked by a table of operation names and argument positions, and what the table does not list is
 * printed. Lines for requests leave out the session id, token and user id as fields, but a command
 * is printed as it came.
 */
#include "devserver/Trace.h"

#include "platform/base/Literals.h"

#include <algorithm>

namespace orvelin::devserver {
namespace {

constexpr auto kMask = "***"_L1;
constexpr int kFromHereOn = -1;

/// The arguments that hold a secret: a password, a PIN, a login token, a session id, the id of a
/// recurring payment or, in a payment, everything but the user.
struct Secret
{
    const char *operation;
    int argument;
};

// Positions count from 0. A new operation with a secret argument needs a row here, since unlisted
// arguments are shown in full.
constexpr Secret kSecrets[] = {
    {"getLoginInfo2", 1},
    {"getLoginInfo2", 2},
    {"getLoginInfo2", 5},
    {"updateLoginInfo", 1},
    {"createUser", 1},
    {"changePassword", 1},
    {"changePassword", 2},
    {"changePin", 1},
    {"changePin", 2},
    {"cancelQivRecurrentPayment", 1},
    {"cancelQivRecurrentPayment", 2},
    {"payOrvelin", kFromHereOn},
    {"getPlayerSettings", 0},
    {"getPlayerSettings", 2},
    {"terminateSession", 0},
};

bool isSecret(const QString &operation, qsizetype argument)
{
    // Only the operation's name is compared, not its service. kFromHereOn hides every argument but
    // the one at 0.
    return std::ranges::any_of(kSecrets, [&](const Secret &secret) {
        return operation == QLatin1StringView(secret.operation)
               && (secret.argument == argument || (secret.argument == kFromHereOn && argument > 0));
    });
}

QString shown(const Value &argument)
{
    // The quotes set the text "null" apart from a null argument.
    if (argument.isText())
        return u'"' + argument.toString() + u'"';
    if (argument.isNull())
        return u"null"_s;
    return argument.toString();
}

} // namespace

QString traceLine(const Call &call)
{
    QStringList arguments;
    for (qsizetype index = 0; index < call.arguments.size(); ++index) {
        const Value &argument = call.arguments[index];
        // Null and empty arguments stay visible, which shows that a value was left out: changePin
        // with "ann", "1111" and null is printed as changePin("ann", ***, null) after its service.
        const bool masked =
            isSecret(call.operation, index) && !argument.isNull() && !argument.toString().isEmpty();
        arguments.append(masked ? QString(kMask) : shown(argument));
    }
    // One call of arg() fills all three places at once, so a "%1" inside an argument is not
    // replaced.
    return u"%1.%2(%3)"_s.arg(call.service, call.operation, arguments.join(", "_L1));
}

QString traceLine(const QString &server, const StreamRequest &request)
{
    QStringList fields{server, nameOf(request.kind)};
    const auto add = [&fields](const char *name, const auto &value) {
        fields.append(QLatin1StringView(name) + u' ' + QVariant(value).toString());
    };

    if (request.kind == RequestKind::Command) {
        fields.append(request.text);
    } else if (!request.wellFormed) {
        // The fields of a malformed request may be unset or out of range, so none of them is
        // printed.
        fields.append(u"malformed"_s);
    } else {
        if (request.recording) {
            add("channel", request.recording->channelId);
            add("day", request.recording->day.toString(Qt::ISODate));
        }
        if (request.isBatch()) {
            if (request.worker)
                add("worker", *request.worker);
            add("flags", int(request.strict));
            add("start", request.sequence);
            add("count", request.count);
            add("offset", request.timeOffset);
        } else if (request.kind == RequestKind::Report) {
            add("action", request.action);
            add("at", request.sequence);
        } else {
            add("start", request.sequence);
        }
        // Only these carry the misc and session-mode words.
        if (request.isBatch() || request.kind == RequestKind::Progressive
            || request.kind == RequestKind::Playlist) {
            add("misc", request.miscPars);
            add("mode", request.sessionMode);
        }
        if (request.fastPlayForm)
            fields.append(u"fast-play"_s);
    }
    // These marks can follow any of the branches above: a malformed request to a silent server
    // ends in "malformed unanswered".
    if (request.refusal)
        add("refused", request.refusal);
    if (request.closingStatus)
        add("status", *request.closingStatus);
    if (request.blocked)
        fields.append(u"blocked"_s);
    if (request.unanswered)
        fields.append(u"unanswered"_s);
    return fields.join(u' ');
}

} // namespace orvelin::devserver
