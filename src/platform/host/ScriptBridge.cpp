/*
 * Runs page scripts in an engine whose browser objects are thin wrappers around one native object.
 * Calls into the page are built as source text and evaluated under a watchdog; calls out of it
 * look up a registered callback by name. In both directions the values travel as JSON arrays, with
 * a result wrapped in an array of one. The prelude that sets up the globals must run first,
 * because registering a callback calls a function that it defines.
 */
#include "platform/host/ScriptBridge.h"

#include "platform/base/Clock.h"
#include "platform/base/Literals.h"
#include "platform/host/HostTrace.h"

#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSemaphore>

#include <thread>

namespace orvelin {
namespace {

constexpr auto kLongestScript = 5s;

// Values cross the bridge as JSON, which also refuses cyclic objects.
constexpr auto kPage = R"js((function (global, natives, address, objectId) {
    var location = {toString: function () { return address; }};
    Object.defineProperty(location, 'href', {
        get: location.toString,
        set: function (target) { natives.open(String(target), '_self'); }
    });
    var player = {id: objectId};
    var document = {
        location: location,
        getElementById: function (id) { return id === objectId ? player : null; }
    };
    Object.defineProperty(document, 'cookie', {
        get: function () { return natives.cookies(); },
        set: function (assignment) { natives.setCookie(String(assignment)); }
    });

    var EngineDate = global.Date;
    global.Date = new Proxy(EngineDate, {
        construct: function (target, given) {
            return given.length ? new target(...given) : new target(natives.now());
        }
    });
    EngineDate.now = function () { return natives.now(); };

    global.window = global;
    global.location = location;
    global.document = document;
    global.navigator = {userAgent: 'Mozilla/5.0 (X11; Linux x86_64) Orvelin'};
    global.open = function (target, name) { natives.open(String(target), name || '_blank'); };
    global[objectId] = player;
    global.__addCallback = function (name) {
        player[name] = global[name] = function (...given) {
            return JSON.parse(natives.callback(name, JSON.stringify(given)))[0];
        };
    };
}))js"_L1;

QString toJson(const ValueList &values)
{
    const QJsonDocument document(Value(values).toJson().toArray());
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

ValueList fromJson(const QString &json)
{
    // Text that is not a JSON array gives an empty list.
    return Value::fromJson(QJsonDocument::fromJson(json.toUtf8()).array()).toList();
}

// Builds a test that also survives a path through something undefined: there typeof itself would
// throw, and the catch turns that into false.
QString isFunction(const QString &expression)
{
    return u"(function () { try { return typeof (%1) === 'function'; } catch (e) { return false; } })()"_s
        .arg(expression);
}

} // namespace

/// What the page's built-in objects are made of.
class ScriptBridge::Natives final : public QObject
{
    Q_OBJECT

public:
    explicit Natives(ScriptBridge &bridge)
        : QObject(&bridge)
        , m_bridge(bridge)
    {}

    Q_INVOKABLE double now() const { return double(Clock::msecsSinceEpoch()); }
    Q_INVOKABLE QString cookies() const { return m_bridge.m_cookies.text(); }
    Q_INVOKABLE void setCookie(const QString &assignment) { m_bridge.m_cookies.assign(assignment); }

    Q_INVOKABLE void open(const QString &address, const QString &window)
    {
        emit m_bridge.openRequested(address, window);
    }

    Q_INVOKABLE QString callback(const QString &name, const QString &arguments)
    {
        // A copy, so the callback stays alive even if it registers its own name anew while it
        // runs. An unknown name yields an empty registration, whose null owner leads to a null
        // answer.
        const Registration registration = m_bridge.m_callbacks[name];
        return toJson({registration.owner ? registration.callback(fromJson(arguments)) : Value()});
    }

private:
    ScriptBridge &m_bridge;
};

ScriptBridge::ScriptBridge(const QString &pageAddress, CookieJar cookies)
    : m_cookies(std::move(cookies))
    , m_engine(std::make_unique<QJSEngine>())
{
    m_engine->installExtensions(QJSEngine::ConsoleExtension);
    // The bridge is the parent of the native object, so the engine's garbage collector leaves it
    // alone.
    m_engine->evaluate(kPage).call({m_engine->globalObject(),
                                    m_engine->newQObject(new Natives(*this)), pageAddress,
                                    objectId()});
}

ScriptBridge::~ScriptBridge() = default;

QString ScriptBridge::objectId()
{
    return u"orvelin"_s;
}

bool ScriptBridge::run(const QString &script, const QString &fileName)
{
    return evaluate(script, fileName).has_value();
}

std::optional<Value> ScriptBridge::call(const QString &function, const ValueList &arguments)
{
    // Checked first to tell a missing function, which answers null, from one that throws, which
    // answers nothing.
    if (!hasFunction(function))
        return Value();
    // Quoted once more, the arguments are a string literal whatever they hold.
    const auto result = evaluate(
        u"JSON.stringify([%1(...JSON.parse(%2[0]))])"_s.arg(function, toJson({toJson(arguments)})));
    if (!result)
        return std::nullopt;
    // A function that returns 3 gives the text [3], of which the first element is the answer;
    // undefined becomes null on the way.
    return fromJson(result->toString()).value(0);
}

bool ScriptBridge::hasFunction(const QString &name)
{
    const auto result = evaluate(isFunction(name));
    return result && result->toBool();
}

void ScriptBridge::addCallback(const QString &name, const QObject *owner, Callback callback)
{
    // Stored before the page learns the name. A second registration under the same name replaces
    // the owner and the callback.
    m_callbacks[name] = {owner, std::move(callback)};
    call(u"__addCallback"_s, {name});
}

std::optional<QJSValue> ScriptBridge::evaluate(const QString &script, const QString &fileName)
{
    QSemaphore finished;
    // The script blocks this thread, so the interrupt has to come from another. The semaphore ends
    // the wait early when the script is done.
    std::thread watchdog([&] {
        if (!finished.tryAcquire(1, int(std::chrono::milliseconds(kLongestScript).count())))
            m_engine->setInterrupted(true);
    });
    QStringList stack;
    const QJSValue result = m_engine->evaluate(script, fileName, 1, &stack);
    finished.release();
    watchdog.join();
    // Only after the join, as the watchdog may fire just when the script ends; a flag left set
    // would interrupt the next script.
    m_engine->setInterrupted(false);

    // A script can throw a value that is no Error, such as a plain number; then only the stack
    // shows the failure.
    if (stack.isEmpty() && !result.isError())
        return result;
    qCWarning(lcHost, "The page's script failed: %s", qPrintable(result.toString()));
    return std::nullopt;
}

} // namespace orvelin

#include "ScriptBridge.moc"
