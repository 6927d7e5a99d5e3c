#include "devserver/Answers.h"
#include "devserver/Control.h"
#include "devserver/LineInput.h"
#include "devserver/Scenario.h"
#include "devserver/Service.h"
#include "devserver/Trace.h"
#include "platform/base/Literals.h"
#include "platform/base/Timer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

using namespace orvelin;
using namespace orvelin::devserver;

namespace {

/// Gives the subscriber's lists something to show.
void addSampleData(Service &service)
{
    const auto bookmark = [&](int from, int channelId, int daysAgo, std::chrono::seconds position,
                              const Value &recipient) {
        const int day = dayNumber(service.state.today().addDays(-daysAgo));
        service.gateway.answer(u"saveBookmark"_s, {from,
                                                   channelId,
                                                   day,
                                                   position.count(),
                                                   0,
                                                   "",
                                                   int(recipient.isNull()),
                                                   recipient,
                                                   {},
                                                   {},
                                                   {}});
    };
    bookmark(kSubscriber, kHdChannel, 5, 21h + 12min, {});
    bookmark(kAdministrator, kTwoLanguageChannel, 3, 18h + 40min,
             service.state.account(kSubscriber)->email);
    bookmark(kSubscriber, kPlainChannel, 1, 20h + 5min, {});
    service.gateway.answer(u"createProfile"_s, {kSubscriber, "Children", "8,20,9,21,30,10"});
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
           && file.write(content) == content.size() && file.commit();
}

void printAccounts(const ServiceState &state, QTextStream &out)
{
    constexpr std::pair<int, const char *> kRoles[] = {
        {kSubscriber, "subscriber"}, {kAdministrator, "administrator"}, {kExpired, "expired"},
        {kDisabled, "disabled"},     {kUnconfirmed, "unconfirmed"},
    };
    // Also those that a scenario has added.
    for (const auto &[id, account] : state.accounts) {
        const auto *known = std::ranges::find(kRoles, id, &std::pair<int, const char *>::first);
        const char *role = known != std::end(kRoles) ? known->second : "added";
        out << u"  %1 %2 password %3 PIN %4\n"_s.arg(QLatin1StringView(role), -14)
                   .arg(account.email, -25)
                   .arg(account.password, -14)
                   .arg(account.pin);
    }
}

/// Prints each call and each stream request as it arrives, without the secrets in them.
void trace(Service &service, QTextStream &out)
{
    QObject::connect(&service.gateway, &Gateway::called,
                     [&out](const Call &call) { out << traceLine(call) << Qt::endl; });
    QObject::connect(&service.gateway, &Gateway::documentRequested,
                     [&out](const QString &path) { out << "document " << path << Qt::endl; });
    const std::pair<StreamServer *, QString> servers[] = {
        {&service.mainServer, u"main"_s},
        {&service.altServer, u"alt"_s},
        {&service.supplServer, u"suppl"_s},
    };
    for (const auto &[server, name] : servers) {
        QObject::connect(server, &StreamServer::requestReceived,
                         [&out, name = name](const StreamRequest &request) {
                             out << traceLine(name, request) << Qt::endl;
                         });
    }
}

/// Publishes a package for update offers to name; it is filler, since a viewer never runs one.
void publishPackage(Service &service)
{
    constexpr qsizetype kPackageSize = 2 * 1024 * 1024;
    service.gateway.publish(u"/update.package"_s, QByteArray(kPackageSize, '\0'));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Stands in for the Orvelin service on this computer."_s);
    const QCommandLineOption config(
        u"config"_s, u"Write the viewer's settings to <file>, once ready."_s, u"file"_s);
    const QCommandLineOption port(u"port"_s,
                                  u"Listen on <port> and the next three, not on any free ones."_s,
                                  u"port"_s, u"0"_s);
    const QCommandLineOption scenario(
        u"scenario"_s, u"Start in the state that the JSON <file> describes."_s, u"file"_s);
    const QCommandLineOption verbose(
        u"verbose"_s, u"Print each call and stream request, with the secrets masked."_s);
    parser.setApplicationDescription(
        parser.applicationDescription()
        + u"\nWhile it runs, it takes commands on its standard input; \"help\" lists them."_s);
    parser.addHelpOption();
    parser.addOptions({config, port, scenario, verbose});
    parser.process(application);

    QTextStream out(stdout);
    QTextStream errors(stderr);
    bool isPort = false;
    const quint16 firstPort = parser.value(port).toUShort(&isPort);
    if (!isPort || !parser.isSet(config)) {
        errors << parser.helpText();
        return 2;
    }

    Service service;
    if (!service.listen(firstPort)) {
        errors << "Cannot listen on the loopback interface from port " << firstPort << " on\n";
        return 1;
    }
    publishPackage(service);
    if (parser.isSet(scenario)) {
        if (const auto problem = loadScenario(service, parser.value(scenario))) {
            errors << application.applicationName() << ": " << parser.value(scenario) << ": "
                   << *problem << '\n';
            return 2;
        }
    }
    addSampleData(service);
    if (!writeFile(parser.value(config), service.configurationFile())) {
        errors << "Cannot write " << parser.value(config) << '\n';
        return 1;
    }

    out << "Development service at " << service.gateway.url().toString() << '\n';
    printAccounts(service.state, out);
    out.flush();
    if (parser.isSet(verbose))
        trace(service, out);

    Control control(service);
    LineInput input;
    // Every line gets one answer, also an empty one, so that a script can wait for it.
    QObject::connect(&input, &LineInput::lineRead, [&control, &errors](const QString &line) {
        errors << control.run(line).message << Qt::endl;
    });
    QObject::connect(&input, &LineInput::lineDropped, [&errors] {
        errors << "a line of more than " << LineInput::kLongestLine << " bytes is no command"
               << Qt::endl;
    });

    // Only tests read the record of requests.
    Timer forget(Timer::Repeating, 1min, [&service] {
        service.gateway.clearRequests();
        for (StreamServer *server : service.streamServers())
            server->clearRequests();
    });
    forget.start();
    return QCoreApplication::exec();
}
