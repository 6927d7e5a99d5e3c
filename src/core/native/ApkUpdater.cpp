#include "core/native/ApkUpdater.h"

#include "core/AlertDialog.h"
#include "platform/base/Literals.h"

namespace orvelin {

ApkUpdater::ApkUpdater(Host &host, ExtLib::StatusHook callback)
    : m_ane(host)
    , m_callback(std::move(callback))
{
    m_ane.hookStatusEvent([this](const StatusEvent &event) { onStatus(event); });
}

void ApkUpdater::onStatus(const StatusEvent &event)
{
    if (event.level == "PRM"_L1) {
        AlertDialog::show(AlertDialog::STYLE_INFO, u"PRM: "_s + event.code);
        if (leadingInteger(event.code) == 1) {
            m_ane.createApkUpdater(m_url);
            m_ane.downloadApk();
        }
    }
    if (m_callback)
        m_callback(event);
}

} // namespace orvelin
