#pragma once

#include "core/native/ExtensionWrapper.h"
#include "platform/base/Literals.h"

#include <QRect>

namespace orvelin {

/// The desktop variant of the native extension. Its one status, "SC" with "CW", says that the main
/// window was closed.
class WinAneWrp final : public ExtensionWrapper
{
public:
    static constexpr auto EXTENSION_ID = "zandro.varexts17362.libanetvappwin"_L1;

    explicit WinAneWrp(Host &host);

    bool hookStatusEvent(StatusHook hook);

    std::optional<int> setInitialSize(const QString &title, const QRect &place);
    /// Left, top, width and height.
    std::optional<ValueList> getCurrentSize();
};

} // namespace orvelin
