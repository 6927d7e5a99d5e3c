#pragma once

#include "core/native/ExtLib.h"

namespace orvelin {

/// A windowless probe of the extension's updater: it shows the permission answers and passes every
/// status on. PlayerUpdater is what updates the program.
class ApkUpdater final
{
public:
    explicit ApkUpdater(Host &host, ExtLib::StatusHook callback = {});

    /// Switched off on purpose: the probe only listens.
    void updateApk(const QString & /*address*/) {}

private:
    void onStatus(const StatusEvent &event);

    ExtLib m_ane;
    ExtLib::StatusHook m_callback;
    QString m_url;
};

} // namespace orvelin
