#pragma once

#include "platform/base/Value.h"
#include "platform/host/CookieJar.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QJSEngine;
class QJSValue;

namespace orvelin {

/// The scripts of the hosting page. They find `window.location`, `window.open`,
/// `navigator.userAgent`, `document.cookie` and the program's callbacks. Calls are synchronous in
/// both directions; a script that runs for seconds is interrupted.
class ScriptBridge final : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<Value(const ValueList &arguments)>;

    ScriptBridge(const QString &pageAddress, CookieJar cookies);
    ~ScriptBridge() override;

    /// The name under which the page knows the player.
    static QString objectId();

    /// Runs a script in the page's global scope. False if it threw.
    bool run(const QString &script, const QString &fileName = {});

    /// Calls a function given by name ("window.location.href.toString") or as source
    /// ("function(){ return 1; }"). A function that the page does not define answers null; one that
    /// throws answers nothing. `function` is code: outside data belongs in `arguments`.
    std::optional<Value> call(const QString &function, const ValueList &arguments = {});
    bool hasFunction(const QString &name);

    /// Lets the page call `name`, as a global function or on the player's object, for as long as
    /// `owner` lives.
    void addCallback(const QString &name, const QObject *owner, Callback callback);

signals:
    void openRequested(const QString &address, const QString &window);

private:
    class Natives;

    struct Registration
    {
        QPointer<const QObject> owner;
        Callback callback;
    };

    std::optional<QJSValue> evaluate(const QString &script, const QString &fileName = {});

    CookieJar m_cookies;
    std::map<QString, Registration> m_callbacks;
    std::unique_ptr<QJSEngine> m_engine;
};

} // namespace orvelin
