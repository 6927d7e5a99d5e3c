#include "core/CoreServices.h"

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
{}

} // namespace orvelin
