#pragma once

#include "core/CoreContext.h"

namespace orvelin {

/// Owns what the CoreContext refers to. The host, the stage and the application outlive it.
class CoreServices final
{
public:
    CoreServices(Host &host, Stage &stage, ApplicationControl &application, int agentNumber);
    ~CoreServices();
    Q_DISABLE_COPY_MOVE(CoreServices)

    const CoreContext &context() const { return m_context; }

private:
    const AgentTraits m_agent;
    UnsavedChangeNotice m_unsavedChanges;
    UserSettings m_userSettings;
    MiscSettingsStorage m_miscSettings;
    SimpleConfiguration m_loginStore;
    CookieUtil m_cookies;
    BusyOverlays m_busy;
    VideoOverlays m_videoOverlays;
    const CoreContext m_context;
};

} // namespace orvelin
