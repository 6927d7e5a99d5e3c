#include "core/native/ExtLib.h"

#include "platform/base/Literals.h"

namespace orvelin {

ExtLib::ExtLib(Host &host)
    : ExtensionWrapper(host, u"zandro.varexts17362.libanetvapp"_s, u"ExtLib"_s)
{
    send(u"initFunction");
    send(u"hookRemoteCapture");
}

std::optional<QString> ExtLib::createApkUpdater(const QString &address)
{
    const std::optional<Value> answer = call(u"createApkUpdater", {address});
    if (!answer)
        return std::nullopt;
    return answer->isText() ? answer->toString() : QString();
}

std::optional<bool> ExtLib::invertBoolean(bool value)
{
    const std::optional<Value> answer = call(u"invertBoolean", {value});
    return answer ? std::optional(answer->toBool()) : std::nullopt;
}

} // namespace orvelin
