#pragma once

#include "platform/base/LaterPtr.h"
#include "platform/base/Value.h"
#include "platform/host/ExtensionContext.h"

#include <functional>
#include <optional>

namespace orvelin {

class Host;

struct StatusEvent
{
    QString level;
    QString code;
};

/// One context of a native extension. Where the host has no extension there is no context, and
/// every call reports failure: false, or no answer.
class ExtensionWrapper
{
public:
    using StatusHook = std::function<void(const StatusEvent &)>;

    Q_DISABLE_COPY_MOVE(ExtensionWrapper)

    /// Null when none could be opened.
    ExtensionContext *getContext() const { return m_extContext.get(); }

    bool exitApp() { return send(u"exitApp"); }
    bool restartApp() { return send(u"restartApp"); }

protected:
    ExtensionWrapper(Host &host, const QString &extensionID, const QString &contextType);
    ~ExtensionWrapper() = default;

    void setHook(StatusHook hook) { m_onStatusFunc = std::move(hook); }

    std::optional<Value> call(QStringView function, const ValueList &arguments = {});
    bool send(QStringView function, const ValueList &arguments = {});
    /// An answer that is no number reads as 0.
    std::optional<int> askNumber(QStringView function, const ValueList &arguments = {});

private:
    LaterPtr<ExtensionContext> m_extContext;
    StatusHook m_onStatusFunc;
};

} // namespace orvelin
