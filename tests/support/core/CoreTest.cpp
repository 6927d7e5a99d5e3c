/*
 * Builds and tears down the surroundings of one test: the host first, then the services and the
 * player settings that take from it. The constructor and every restart go through the same
 * teardown, which on the first start finds nothing to delete. The data directory and the fake
 * desktop outlive a restart.
 */
#include "support/core/CoreTest.h"

#include "core/PopUpUtils.h"
#include "support/host/TestHost.h"

namespace orvelin::test {

CoreTest::CoreTest()
{
    restart();
}

CoreTest::~CoreTest()
{
    shutDown();
}

void CoreTest::restart(const Launch &launch)
{
    shutDown();
    Configuration configuration = service.configuration();
    if (!launch.gateway.isEmpty())
        configuration.service.gateway = launch.gateway;
    m_host = makeHost(desktop, dataDir.path(), configuration, launch.page);
    m_services = std::make_unique<CoreServices>(*m_host, stage, application, launch.agent);
    m_playerSettings = std::make_unique<PlayerSettingsVO>(m_host->capabilities());
    m_playerSettings->agentID = launch.agent;
    m_playerSettings->plrVersion = PlayerSettingsVO::playerVersion;
    m_playerSettings->agentSupportEmail = kSupportEmail;
}

QString CoreTest::boxText()
{
    const auto *box = popUp<AlertDialog>();
    return box ? box->text() : QString();
}

QString CoreTest::dismissBox()
{
    EXPECT_TRUE(waitFor([this] { return popUp<AlertDialog>(); })) << "No message box came";
    // Enter may delete the box, so the pointer is one that turns null, and the text is read before
    // the key.
    const QPointer<AlertDialog> box = popUp<AlertDialog>();
    if (!box)
        return {};
    const QString text = box->text();
    press(Key::Enter);
    EXPECT_FALSE(box && box->isVisible()) << "The message box does not have the focus";
    return text;
}

void CoreTest::shutDown()
{
    PopUpUtils::closeAllPopups();
    // Carries out deletions that are only posted yet, so that nothing awaiting one outlives the
    // services and the host.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_playerSettings.reset();
    m_services.reset();
    m_host.reset();
}

} // namespace orvelin::test
