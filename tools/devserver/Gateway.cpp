/*
 * Answers one HTTP request per connection, as a document or as a call of an operation. A request
 * goes from the listener through `serve()` to one of two handlers, and its answer leaves through
 * `respond()`, which applies most failures and the delays. An operation first acts on the shared
 * service state, and then the rewrites change its answer. Failures, delays and rewrites are kept
 * by name and looked up for each request, so they can be set at any time.
 */
#include "devserver/Gateway.h"

#include "devserver/Connection.h"
#include "devserver/Operation.h"
#include "platform/base/Literals.h"
#include "platform/base/Timer.h"
#include "platform/net/Amf.h"

#include <algorithm>

namespace orvelin::devserver {
namespace {

constexpr auto kGatewayPath = "/gateway"_L1;

struct FoundOperation
{
    const char *service = nullptr;
    const Operation *operation = nullptr;
};

// Looks by name alone and takes the first match, so a name must not occur in two services. The
// result points into the operation tables, not into the local array, and both its pointers are
// null if nothing is found.
FoundOperation findOperation(const QString &name)
{
    const std::pair<const char *, std::span<const Operation>> services[] = {
        {kUserService, userOperations()},
        {kPlayerService, playerOperations()},
        {kContactService, contactOperations()},
        {kGuideService, guideOperations()},
    };
    for (const auto &[service, operations] : services) {
        if (const auto found = std::ranges::find(operations, name, &Operation::name);
            found != operations.end())
            return {service, &*found};
    }
    return {};
}

bool fits(char kind, const Value &argument)
{
    if (kind == 'S')
        return argument.isText() || argument.isNull();
    return argument.isNumber() && (kind == 'N' || argument.toNumber() == argument.toInt());
}

bool covers(const QString &pattern, const QString &operation)
{
    return pattern == operation || pattern == Gateway::kAny;
}

// A setting for the subject itself wins over one for `kAny`. `contains()` is needed because
// `value()` would return a default for a missing key, and the default `Failure` is `Fault`.
template <typename T>
std::optional<T> settingFor(const QHash<QString, T> &settings, const QString &subject)
{
    for (const QString &key : {subject, QString(Gateway::kAny)}) {
        if (settings.contains(key))
            return settings.value(key);
    }
    return std::nullopt;
}

// Edits a copy, going down into lists row by row. An answer that is neither a list nor a record
// comes back as it was.
Value editRecords(const Value &answer, const std::function<void(ValueRecord &)> &edit)
{
    if (answer.isList()) {
        ValueList rows = answer.toList();
        for (Value &row : rows)
            row = editRecords(row, edit);
        return rows;
    }
    if (!answer.isRecord())
        return answer;
    ValueRecord record = answer.toRecord();
    edit(record);
    return record;
}

} // namespace

Gateway::Gateway(ServiceState &state)
    : m_state(state)
{
    connect(&m_listener, &Listener::accepted, this, [this](Connection *connection) {
        // The rate is set when a connection is accepted, so a new rate doesn't affect those
        // already open.
        connection->throttle(m_bytesPerSecond);
        connect(connection, &Connection::received, this, [this, connection] {
            // A request may come in pieces. Until the inbox can be parsed, the slot stays
            // connected and tries again when more arrives.
            if (const auto request = parseHttpRequest(connection->inbox())) {
                connection->disconnect(this);
                serve(*connection, *request);
            }
        });
    });
}

bool Gateway::knows(const QString &operation)
{
    return findOperation(operation).operation != nullptr;
}

QUrl Gateway::baseUrl() const
{
    return QUrl("http://"_L1 + m_listener.address() + u'/');
}

QUrl Gateway::url() const
{
    return baseUrl().resolved(QUrl(kGatewayPath));
}

QUrl Gateway::publish(const QString &path, const QByteArray &body, const QByteArray &contentType)
{
    // Resolving the path first gives the key the form that `serve()` looks up: "update.apk" and
    // "/update.apk" both become "/update.apk". Publishing at the same path again replaces the
    // document.
    const QUrl address = baseUrl().resolved(QUrl(path));
    m_documents.insert(address.path(), {contentType, body});
    return address;
}

std::optional<Value> Gateway::answer(const QString &operation, const ValueList &arguments)
{
    const FoundOperation found = findOperation(operation);
    if (!found.operation)
        return std::nullopt;
    const std::string_view signature = found.operation->signature;
    // The lengths are compared too, so three arguments don't fit "II". Operations can therefore
    // index their arguments without checking.
    if (!std::equal(signature.begin(), signature.end(), arguments.begin(), arguments.end(), fits))
        return std::nullopt;

    Value result = found.operation->answer(m_state, arguments);
    // Each rewrite gets the result of the one before, so `answerWith()` discards the changes made
    // ahead of it but not those after it.
    for (const auto &[pattern, rewrite] : m_rewrites) {
        if (covers(pattern, operation))
            result = rewrite(result, {found.service, operation, arguments});
    }
    return result;
}

void Gateway::overrideFields(const QString &operation, const ValueRecord &fields)
{
    rewrite(operation, [fields](const Value &answer, const Call &) {
        return editRecords(answer, [&](ValueRecord &record) { record.insert(fields); });
    });
}

void Gateway::removeField(const QString &operation, const QString &key)
{
    rewrite(operation, [key](const Value &answer, const Call &) {
        return editRecords(answer, [&](ValueRecord &record) { record.remove(key); });
    });
}

void Gateway::answerWith(const QString &operation, const Value &answer)
{
    rewrite(operation, [answer](const Value &, const Call &) { return answer; });
}

void Gateway::rewrite(const QString &operation, Rewrite rewrite)
{
    m_rewrites.emplace_back(operation, std::move(rewrite));
}

void Gateway::fail(const QString &operation, Failure failure)
{
    m_failures.insert(operation, failure);
}

void Gateway::delay(const QString &operation, std::chrono::milliseconds delay)
{
    m_delays.insert(operation, delay);
}

void Gateway::heal()
{
    m_failures.clear();
    m_delays.clear();
    m_bytesPerSecond = 0;
    if (!m_listener.listen())
        qWarning("The gateway cannot listen on %s again", qPrintable(m_listener.address()));
}

QList<Call> Gateway::calls(const QString &operation) const
{
    QList<Call> calls = m_calls;
    calls.removeIf([&](const Call &call) { return !covers(operation, call.operation); });
    return calls;
}

void Gateway::clearRequests()
{
    m_calls.clear();
    m_documentRequests.clear();
}

void Gateway::serve(Connection &connection, const HttpRequest &request)
{
    // Leaves out the query: "/update.apk?x=1" asks for "/update.apk".
    const QString path = QUrl::fromEncoded(request.target).path();
    if (request.method == "GET")
        serveDocument(connection, path);
    else if (request.method == "POST" && path == kGatewayPath
             && request.headers.value("content-type") == amf::kContentType)
        serveCall(connection, request.body);
    else
        respond(connection, path, httpError(400));
}

void Gateway::serveCall(Connection &connection, const QByteArray &body)
{
    // A packet must hold exactly one message, with a list of arguments as its body. Otherwise
    // nothing is recorded as a call.
    const auto messages = amf::decodePacket(body);
    if (!messages || messages->size() != 1 || !messages->first().body.isList()) {
        respond(connection, kGatewayPath, httpError(400));
        return;
    }
    const amf::Message &message = messages->first();
    // The last dot divides the target: "a.b.getNowOn" is operation "getNowOn" of service "a.b".
    const Call call{message.target.section(u'.', 0, -2), message.target.section(u'.', -1),
                    message.body.toList()};
    // Recorded before it is checked, so unknown and failing calls are listed as well. As the
    // signal comes before the failures are looked up, a directly connected slot can still make
    // this very call fail.
    m_calls.append(call);
    emit called(call);

    // Any kind of failure keeps the operation from running, even one that only `respond()` carries
    // out.
    const bool failing = settingFor(m_failures, call.operation).has_value();
    // `answer()` goes by the operation's name alone, so a call through the wrong service has to be
    // caught here.
    const bool rightService = call.service == findOperation(call.operation).service;
    const auto result =
        !failing && rightService ? answer(call.operation, call.arguments) : std::nullopt;
    const ValueRecord fault{
        {"level", "error"},
        {"description", failing ? u"Failed on demand"_s
                                : u"No operation %1 takes these arguments"_s.arg(message.target)},
    };
    const amf::Message reply{message.response + (result ? "/onResult"_L1 : "/onStatus"_L1),
                             u"null"_s, result.value_or(fault)};
    respond(connection, call.operation, httpResponse(amf::kContentType, amf::encodePacket(reply)));
}

void Gateway::serveDocument(Connection &connection, const QString &path)
{
    m_documentRequests.append(path);
    emit documentRequested(path);
    const auto document = m_documents.constFind(path);
    // Only `Fault` turns into a 404 here; the other kinds are left to `respond()`. With no failure
    // set, the comparison is true.
    const bool found =
        document != m_documents.cend() && settingFor(m_failures, path) != Failure::Fault;
    respond(connection, path,
            found ? httpResponse(document->contentType, document->body) : httpError(404));
}

// `subject` is the operation for a decoded call and the path for everything else, so a failure set
// for "/gateway" touches only requests that could not be read as a call.
void Gateway::respond(Connection &connection, const QString &subject, QByteArray response)
{
    const auto failure = settingFor(m_failures, subject);
    if (failure == Failure::Silence)
        return;
    if (failure == Failure::HttpError)
        response = httpError(500);
    // Removes half of what follows the headers, which stay whole. With the blank line at byte 100
    // of 500, 200 bytes go and 300 are sent.
    if (failure == Failure::CutShort)
        response.chop((response.size() - response.indexOf("\r\n\r\n")) / 2);

    // The response is captured by value because a delayed send runs after this function has
    // returned. Its failure is settled by then, whatever is set or healed in the meantime.
    const auto send = [&connection, response] {
        connection.send(response);
        connection.finish();
    };
    if (const auto delay = settingFor(m_delays, subject))
        Timer::singleShot(*delay, &connection, send);
    else
        send();
}

} // namespace orvelin::devserver
