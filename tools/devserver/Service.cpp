/*
 * Brings the development service up and describes it to a viewer. listen() opens the gateway and
 * then the stream servers, records the stream servers' addresses in the shared state and publishes
 * the notices. configurationFile() writes the gateway's addresses and the keys of that same state
 * as a configuration text.
 */
#include "devserver/Service.h"

#include "devserver/Operation.h"
#include "platform/base/Literals.h"

namespace orvelin::devserver {
namespace {

struct Notice
{
    const char *name;
    const char *text;
};

/// Documents that viewers fetch by name and language; all languages get the same text.
constexpr Notice kNotices[] = {
    {"demomessage", "Log in with your account to watch without a limit."},
    {"whatsnew", "<b>What's new</b><br>Fourteen days of archive on every channel."},
    {"whatisplayercount",
     "The number of players that can show television at the same time in your home."},
    {"whatiscoupon", "A coupon lowers the price of an order. Type its code and press Activate."},
    {"useragreement", "This is a development service. It sells nothing and keeps nothing."},
};

} // namespace

bool Service::listen(quint16 firstPort)
{
    // 5000 gives 5000 to 5003 in turn, while 0 stays 0 for every server.
    const auto nextPort = [&firstPort] { return firstPort ? firstPort++ : quint16(0); };
    if (!gateway.listen(nextPort()))
        return false;
    // The order of streamServers() becomes the order of the addresses in the state: main,
    // alternative, supplementary.
    for (StreamServer *server : streamServers()) {
        if (!server->listen(nextPort()))
            return false;
        state.streamServers.append(server->address());
    }

    for (const Notice &notice : kNotices) {
        // Four addresses for each notice, such as "/whatsnew.xml" and "/whatsnew_en.xml".
        for (const char *language : {"", "_en", "_ru", "_ro"})
            gateway.publish(u"/%1%2.xml"_s.arg(notice.name, language), notice.text, "text/xml");
    }
    return true;
}

QByteArray Service::configurationFile() const
{
    const Keys &keys = state.keys;
    // A single arg() call fills in all twelve values at once, so a percent sign inside a key is
    // not mistaken for a placeholder.
    return uR"(; Written by orvelin-devserver.
[service]
gateway=%1
baseUrl=%2
userService=%3
playerService=%4
userContactService=%5
epgService=%6

[keys]
; DEVELOPMENT KEYS: no real service knows them.
seedToken=0x%7
challengeAddend=%8
hlsAccessToken=%9
loginSalt=%10
cookieKey=%11
defaultPin=%12

[runtime]
; Development logins stay out of the system's keychain.
secretStore=file
)"_s.arg(gateway.url().toString(), gateway.baseUrl().toString(), kUserService, kPlayerService,
         kContactService, kGuideService, QString::number(keys.seedToken, 16),
         QString::number(keys.challengeAddend), keys.hlsAccessToken, keys.loginSalt, keys.cookieKey,
         keys.defaultPin)
        .toUtf8();
}

} // namespace orvelin::devserver
