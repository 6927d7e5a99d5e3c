#include "core/native/WinAneWrp.h"

namespace orvelin {

WinAneWrp::WinAneWrp(Host &host)
    : ExtensionWrapper(host, EXTENSION_ID, {})
{}

bool WinAneWrp::hookStatusEvent(StatusHook hook)
{
    setHook(std::move(hook));
    return send(u"setContext");
}

std::optional<int> WinAneWrp::setInitialSize(const QString &title, const QRect &place)
{
    return askNumber(u"setInitialSize",
                     {title, place.x(), place.y(), place.width(), place.height()});
}

std::optional<ValueList> WinAneWrp::getCurrentSize()
{
    const std::optional<Value> answer = call(u"getCurrentSize");
    return answer ? std::optional(answer->toList()) : std::nullopt;
}

} // namespace orvelin
