#pragma once

#include "core/stores/RecordStore.h"
#include "platform/base/Literals.h"
#include "platform/host/Host.h"

namespace orvelin {

/// The store of the remembered login. It holds a credential, so it is the host's secret store.
class SimpleConfiguration final : public RecordStore
{
public:
    static constexpr auto gc_SOName = "l6k4a41we80kh354fe28sd"_L1;

    explicit SimpleConfiguration(Host &host, UnsavedChangeListener *listener = nullptr)
        : RecordStore(host.secretStore(gc_SOName), listener)
    {}
};

} // namespace orvelin
