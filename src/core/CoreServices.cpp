#include "core/CoreServices.h"

#include "core/AlertDialog.h"

namespace orvelin {

CoreServices::CoreServices(Host &host, Stage &stage, ApplicationControl &application,
                           int agentNumber)
    : m_agent(AgentTraits::of(agentNumber))
    , m_userSettings(host.dataDir(), &m_unsavedChanges)
    , m_miscSettings(host.dataDir())
    , m_loginStore(host, &m_unsavedChanges)
    , m_cookies(host.scriptBridge(), host.configuration().keys.cookieKey)
    , m_busy(stage)
    , m_videoOverlays(stage, m_agent)
    , m_context{
          .agent = m_agent,
          .host = host,
          .stage = stage,
          .application = application,
          .userSettings = m_userSettings,
          .miscSettings = m_miscSettings,
          .loginStore = m_loginStore,
          .cookies = m_cookies,
          .unsavedChanges = m_unsavedChanges,
          .busy = m_busy,
          .videoOverlays = m_videoOverlays,
      }
{
    // Links go to the desktop's browser, which may be missing: the user can still type the address.
    host.setUnopenedHandler([](const QUrl &address) {
        AlertDialog::showWarning(qtTrId("app.noBrowser").arg(address.toString()));
    });
}

CoreServices::~CoreServices()
{
    m_context.host.setUnopenedHandler({});
}

} // namespace orvelin
