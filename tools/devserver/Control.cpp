/*
 * Turns a line of text into a change to the running gateway or stream servers. Control::run()
 * splits the line, finds the verb in kVerbs, checks the number of words and calls the verb's parse
 * function. That function touches nothing: it returns either an Action or the text of an error,
 * and run() carries out the Action only when the whole command was understood. A mistyped command
 * therefore leaves the service as it was.
 */
#include "devserver/Control.h"

#include "devserver/Scenario.h"
#include "devserver/Service.h"
#include "platform/base/Literals.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

#include <functional>
#include <variant>
#include <vector>

namespace orvelin::devserver {
namespace {

using Action = std::function<void()>;
/// What a command would do, or why it cannot.
using Parsed = std::variant<Action, QString>;
using Servers = std::vector<StreamServer *>;

constexpr auto kGateway = "gateway"_L1;
// Stands in as the upper bound for `answer`, whose value may be a text of many words.
constexpr int kNoLimit = 1000;
/// A word that a message repeats is cut after this many characters.
constexpr qsizetype kLongestShownWord = 40;

constexpr std::pair<const char *, Gateway::Failure> kFailures[] = {
    {"fault", Gateway::Failure::Fault},
    {"http-error", Gateway::Failure::HttpError},
    {"silence", Gateway::Failure::Silence},
    {"cut-short", Gateway::Failure::CutShort},
};

/// A word of the command as a message repeats it: on one line, without a character that a terminal
/// would act on, and short.
QString shown(const QString &word)
{
    // An escape character is shown as \x1b, and one above 0xFF with four digits. The cut counts
    // characters of the word itself, so the escaped text can be longer than 40.
    QString text;
    for (const QChar c : word.left(kLongestShownWord)) {
        if (c.isPrint())
            text += c;
        else
            text += u"\\x%1"_s.arg(uint(c.unicode()), c.unicode() > 0xFF ? 4 : 2, 16, QChar(u'0'));
    }
    return word.size() > kLongestShownWord ? text + u'…' : text;
}

// Gives nullopt for any other name and no message, because some verbs go on to try the name as
// something else. The pointers lead into `service`, which must outlive the Action that holds them.
std::optional<Servers> serversNamed(Service &service, const QString &name)
{
    if (name == "main"_L1)
        return Servers{&service.mainServer};
    if (name == "alt"_L1)
        return Servers{&service.altServer};
    if (name == "suppl"_L1)
        return Servers{&service.supplServer};
    if (name == "servers"_L1)
        return Servers{&service.mainServer, &service.altServer, &service.supplServer};
    return std::nullopt;
}

QString notAServer(const QString &name)
{
    return u"no stream server '%1'; they are main, alt, suppl, and servers for all three"_s.arg(
        shown(name));
}

QString neitherGatewayNorServer(const QString &name)
{
    return u"'%1' is neither the gateway nor a stream server; they are gateway, main, alt, suppl, "
           "and servers for all three stream servers"_s.arg(shown(name));
}

/// An operation, a document's path or any of them.
bool isOperation(const QString &name)
{
    // The `*` and any path are accepted by their form alone; a path is not checked against the
    // documents that exist.
    return name == QLatin1StringView(Gateway::kAny) || name.startsWith(u'/')
           || Gateway::knows(name);
}

QString notAnOperation(const QString &name)
{
    return u"no operation '%1'; give its name as the viewer calls it, a document's path, or *"_s
        .arg(shown(name));
}

/// Decimal, or hexadecimal after "0x"; a leading zero does not make it octal.
std::optional<int> number(const QString &word, int least = 0)
{
    // "010" is 10 and "0x1F" is 31. A value that does not fit an int is refused, as toInt()
    // reports failure.
    bool isNumber = false;
    const bool isHex = word.startsWith("0x"_L1, Qt::CaseInsensitive);
    const int value = isHex ? word.mid(2).toInt(&isNumber, 16) : word.toInt(&isNumber, 10);
    // "0x-5" would pass toInt() as -5, so a minus after the prefix is refused on its own. `least`
    // alone would not catch it where negative numbers are allowed.
    return isNumber && value >= least && !(isHex && word.mid(2).startsWith(u'-'))
               ? std::optional(value)
               : std::nullopt;
}

QString notANumber(const QString &word, const char *what)
{
    return u"'%1' is not a number of %2"_s.arg(shown(word), QLatin1StringView(what));
}

/// Runs `apply` on each server once the command has been read whole.
Parsed onEach(const Servers &servers, const std::function<void(StreamServer &)> &apply)
{
    // Both are captured by copy, since the Action runs after the parse function and its locals are
    // gone.
    return Action([servers, apply] {
        for (StreamServer *server : servers)
            apply(*server);
    });
}

Parsed fail(Service &service, const QStringList &words)
{
    if (!isOperation(words[0]))
        return notAnOperation(words[0]);
    // The second word is optional; value() supplies the default where indexing would run past the
    // end.
    const QString how = words.value(1, u"fault"_s);
    for (const auto &[name, failure] : kFailures) {
        if (how == QLatin1StringView(name))
            return Action([&service, operation = words[0], failure = failure] {
                service.gateway.fail(operation, failure);
            });
    }
    return u"no failure '%1'; they are fault, http-error, silence and cut-short"_s.arg(shown(how));
}

Parsed delay(Service &service, const QStringList &words)
{
    const auto milliseconds = number(words[1]);
    if (!milliseconds)
        return notANumber(words[1], "milliseconds");
    const std::chrono::milliseconds delay(*milliseconds);
    // Server names are tried first, so "delay main 500" slows the server's answers, while any
    // other word has to pass as an operation.
    if (const auto servers = serversNamed(service, words[0]))
        return onEach(*servers, [delay](StreamServer &server) { server.delayAnswers(delay); });
    if (!isOperation(words[0]))
        return u"'%1' is neither an operation nor a stream server; give an operation's name as the "
               "viewer calls it, a document's path, *, main, alt, suppl, or servers for all three"_s
                   .arg(shown(words[0]));
    return Action(
        [&service, operation = words[0], delay] { service.gateway.delay(operation, delay); });
}

Parsed throttle(Service &service, const QStringList &words)
{
    const auto bytes = number(words[1]);
    if (!bytes)
        return notANumber(words[1], "bytes a second");
    // The gateway is not among the names that serversNamed() knows, so it is handled before them,
    // here and in refuse() and heal().
    if (words[0] == kGateway)
        return Action([&service, bytes = *bytes] { service.gateway.throttle(bytes); });
    if (const auto servers = serversNamed(service, words[0]))
        return onEach(*servers, [bytes = *bytes](StreamServer &server) { server.throttle(bytes); });
    return neitherGatewayNorServer(words[0]);
}

Parsed refuse(Service &service, const QStringList &words)
{
    if (words[0] == kGateway)
        return Action([&service] { service.gateway.refuse(); });
    if (const auto servers = serversNamed(service, words[0]))
        return onEach(*servers, &StreamServer::refuse);
    return neitherGatewayNorServer(words[0]);
}

Parsed silence(Service &service, const QStringList &words)
{
    const auto servers = serversNamed(service, words[0]);
    if (!servers)
        return notAServer(words[0]);
    // Without a kind the server falls silent for all requests. An unknown kind is an error, so a
    // typing slip does not silence everything.
    if (words.size() == 1)
        return onEach(*servers, [](StreamServer &server) { server.staySilent(); });
    const auto kind = requestKindNamed(words[1]);
    if (!kind)
        return u"no kind of request '%1'; they are %2"_s.arg(shown(words[1]), requestKindNames());
    return onEach(*servers, [kind = *kind](StreamServer &server) { server.staySilent(kind); });
}

Parsed block(Service &service, const QStringList &words)
{
    const auto servers = serversNamed(service, words[0]);
    if (!servers)
        return notAServer(words[0]);
    const auto kind = requestKindNamed(words[1]);
    if (!kind)
        return u"no kind of request '%1'; they are %2"_s.arg(shown(words[1]), requestKindNames());
    return onEach(*servers, [kind = *kind](StreamServer &server) { server.block(kind); });
}

Parsed closeAfter(Service &service, const QStringList &words)
{
    const auto servers = serversNamed(service, words[0]);
    if (!servers)
        return notAServer(words[0]);
    const auto sequences = number(words[1]);
    if (!sequences)
        return notANumber(words[1], "sequences");
    // Without a third word the limit applies to every response. A given count must be at least 1,
    // while SEQUENCES may be 0. The default is always a value, so the error below is reached only
    // when words[2] exists.
    const auto responses = words.size() > 2 ? number(words[2], 1) : StreamFaults::kAlways;
    if (!responses)
        return notANumber(words[2], "responses");
    return onEach(*servers, [sequences = *sequences, responses = *responses](StreamServer &server) {
        server.closeAfter(sequences, responses);
    });
}

Parsed status(Service &service, const QStringList &words)
{
    const auto servers = serversNamed(service, words[0]);
    if (!servers)
        return notAServer(words[0]);
    // Status words may be negative, so the lower bound is that of int instead of 0.
    const auto word = number(words[1], std::numeric_limits<int>::min());
    if (!word)
        return u"'%1' is not a status word"_s.arg(shown(words[1]));
    // A missing count is read as "0", which parses, so words[2] in the message below is there
    // whenever it is used.
    const auto sequences = number(words.value(2, u"0"_s));
    if (!sequences)
        return notANumber(words[2], "sequences");
    return onEach(*servers, [word = *word, sequences = *sequences](StreamServer &server) {
        server.sendStatus(word, sequences);
    });
}

Parsed corrupt(Service &service, const QStringList &words)
{
    const auto servers = serversNamed(service, words[0]);
    if (!servers)
        return notAServer(words[0]);
    // Here 0 is a valid sequence, but a negative one is refused.
    const auto sequence = number(words[1]);
    if (!sequence)
        return u"'%1' is not a sequence"_s.arg(shown(words[1]));
    return onEach(*servers,
                  [sequence = *sequence](StreamServer &server) { server.corruptRecord(sequence); });
}

Parsed refuseChallenge(Service &service, const QStringList &words)
{
    const auto servers = serversNamed(service, words[0]);
    if (!servers)
        return notAServer(words[0]);
    return onEach(*servers, &StreamServer::refuseChallenge);
}

Parsed answer(Service &service, const QStringList &words)
{
    // The operation has to be one the gateway knows by name; the shortcuts of isOperation() do not
    // apply.
    if (!Gateway::knows(words[0]))
        return notAnOperation(words[0]);
    // A value that reads as JSON is taken as such: 90 is a number, "90" a text, null is null.
    const QString text = words.mid(2).join(u' ');
    // The text is wrapped in brackets because a JSON document must be an array or object, and a
    // bare 90 is neither. The size check keeps 1,2 a text, since it would parse as two elements.
    // Text that is no JSON, such as two plain words, is kept as it is, with runs of blanks already
    // reduced to one space.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error);
    const Value value = error.error == QJsonParseError::NoError && document.array().size() == 1
                            ? Value::fromJson(document.array().first())
                            : Value(text);
    // withAddresses() is called when the Action runs, so it sees the service as it is then.
    return Action([&service, operation = words[0], field = words[1], value] {
        service.gateway.overrideFields(operation, {{field, withAddresses(value, service)}});
    });
}

Parsed heal(Service &service, const QStringList &words)
{
    // Without a name the gateway and the stream servers are healed together, in one Action.
    if (words.isEmpty()) {
        return Action([&service] {
            service.gateway.heal();
            for (StreamServer *server : service.streamServers())
                server->heal();
        });
    }
    if (words[0] == kGateway)
        return Action([&service] { service.gateway.heal(); });
    if (const auto servers = serversNamed(service, words[0]))
        return onEach(*servers, &StreamServer::heal);
    return neitherGatewayNorServer(words[0]);
}

// Takes the word list just to fit Verb::parse; the table allows it no words.
Parsed restore(Service &service, const QStringList &)
{
    return Action([&service] { service.gateway.restoreAnswers(); });
}

struct Verb
{
    const char *name;
    const char *usage;
    const char *summary;
    // `least` and `most` count the words after the verb. The parse functions index words up to
    // `least` without a check, so lowering it needs a change there too.
    int least;
    int most;
    Parsed (*parse)(Service &service, const QStringList &words);
};

// One row makes a verb known to run() and to help(). The usage text is also what run() prints when
// the number of words is wrong, so it has to agree with the two counts.
constexpr Verb kVerbs[] = {
    {"fail", "OPERATION [fault|http-error|silence|cut-short]",
     "the gateway fails these calls (a fault by default)", 1, 2, fail},
    {"delay", "OPERATION|SERVER MILLISECONDS", "answers come this much later", 2, 2, delay},
    {"throttle", "gateway|SERVER BYTES", "each connection sends at most this much a second", 2, 2,
     throttle},
    {"refuse", "gateway|SERVER", "drops every connection and takes no new one", 1, 1, refuse},
    {"silence", "SERVER [KIND]", "takes requests and answers nothing", 1, 2, silence},
    {"block", "SERVER KIND", "closes the connections of this kind as a firewall would", 2, 2,
     block},
    {"close-after", "SERVER SEQUENCES [RESPONSES]",
     "ends each batch after this many sequences (or only the next RESPONSES)", 2, 3, closeAfter},
    {"status", "SERVER WORD [SEQUENCES]",
     "ends each batch with this session status, also the answer to \"S\"", 2, 3, status},
    {"corrupt", "SERVER SEQUENCE", "sends this sequence with a wrong end sign, once", 2, 2,
     corrupt},
    {"refuse-challenge", "SERVER", "turns down every answer to a challenge", 1, 1, refuseChallenge},
    {"answer", "OPERATION FIELD VALUE", "sets a field of the answers; VALUE is JSON or text", 3,
     kNoLimit, answer},
    {"heal", "[gateway|SERVER]", "ends every failure, delay and throttle, and listens again", 0, 1,
     heal},
    {"restore", "", "the operations give their own answers again", 0, 0, restore},
};

} // namespace

Control::Outcome Control::run(const QString &command)
{
    static const QRegularExpression blanks(u"\\s+"_s);
    // Empty parts are skipped, so blanks at either end or in a row make no empty words, and a
    // blank line counts as no command.
    QStringList words = command.split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {false, u"no command; 'help' lists them"_s};
    // Handled outside the table, as it changes nothing and answers with text of its own.
    if (words.first() == "help"_L1)
        return words.size() == 1 ? Outcome{true, help()}
                                 : Outcome{false, u"help takes nothing more"_s};

    const QString verbName = words.takeFirst();
    const auto verb = std::ranges::find_if(
        kVerbs, [&](const Verb &verb) { return verbName == QLatin1StringView(verb.name); });
    if (verb == std::end(kVerbs))
        return {false, u"no command '%1'; 'help' lists them"_s.arg(shown(verbName))};
    // For "delay main" there is one word where two are needed, and the answer is "delay takes
    // OPERATION|SERVER MILLISECONDS". An empty usage becomes "nothing more".
    if (words.size() < verb->least || words.size() > verb->most)
        return {false, u"%1 takes %2"_s.arg(verbName, QLatin1StringView(verb->usage).isEmpty()
                                                          ? u"nothing more"_s
                                                          : QLatin1StringView(verb->usage))};

    const Parsed parsed = verb->parse(m_service, words);
    // get_if gives null when `parsed` holds an Action, so past this point std::get cannot throw.
    if (const auto *error = std::get_if<QString>(&parsed))
        return {false, verbName + u": "_s + *error};
    std::get<Action>(parsed)();
    // Repeats the command as it was understood, with single spaces: "ok: delay main 500".
    return {true, u"ok: "_s + verbName + (words.isEmpty() ? QString() : u' ' + words.join(u' '))};
}

QString Control::help()
{
    QStringList lines;
    for (const Verb &verb : kVerbs) {
        // A negative width pads on the right, which lines up the summaries. A usage longer than 58
        // characters is not cut but pushes its summary along.
        constexpr int kUsageWidth = -58;
        const QString usage = QLatin1StringView(verb.name) + u' ' + QLatin1StringView(verb.usage);
        lines.append(u"%1 %2"_s.arg(usage, kUsageWidth).arg(QLatin1StringView(verb.summary)));
    }
    lines.append(u"SERVER is main, alt, suppl, or servers for all three; KIND is one of "_s
                 + requestKindNames());
    return lines.join(u'\n');
}

} // namespace orvelin::devserver
