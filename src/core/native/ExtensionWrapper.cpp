#include "core/native/ExtensionWrapper.h"

#include "core/CoreTrace.h"
#include "platform/host/Host.h"

namespace orvelin {

ExtensionWrapper::ExtensionWrapper(Host &host, const QString &extensionID,
                                   const QString &contextType)
    : m_extContext(host.openExtension(extensionID, contextType).release())
{
    if (!m_extContext) {
        qCInfo(lcCore, "Failed to create extension context.");
        return;
    }
    QObject::connect(getContext(), &ExtensionContext::status, getContext(),
                     [this](const QString &level, const QString &code) {
                         // A copy, since the hook may replace itself or drop this wrapper.
                         if (const StatusHook hook = m_onStatusFunc)
                             hook({level, code});
                     });
}

std::optional<Value> ExtensionWrapper::call(QStringView function, const ValueList &arguments)
{
    return m_extContext ? m_extContext->call(function.toString(), arguments) : std::nullopt;
}

bool ExtensionWrapper::send(QStringView function, const ValueList &arguments)
{
    return call(function, arguments).has_value();
}

std::optional<int> ExtensionWrapper::askNumber(QStringView function, const ValueList &arguments)
{
    const std::optional<Value> answer = call(function, arguments);
    if (!answer)
        return std::nullopt;
    return answer->isNumber() ? answer->toInt() : 0;
}

} // namespace orvelin
