#pragma once

#include <memory>

struct mpv_handle;

namespace orvelin {

/// Shared between the engine and its surface, because libmpv demands that the surface's render
/// context go first and a widget's parent may keep the surface longer than the engine lives.
using MpvHandle = std::shared_ptr<mpv_handle>;

} // namespace orvelin
