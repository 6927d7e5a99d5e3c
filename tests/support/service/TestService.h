#pragma once

#include "devserver/Service.h"
#include "platform/base/Configuration.h"

#include <QTemporaryDir>

namespace orvelin::test {

/// The development service, listening, with the configuration that leads to it. It runs on the
/// test's thread and clock, so make it after the ManualClock; on the computer's clock it stands at
/// midday. See docs/devserver.md.
class TestService final : public devserver::Service
{
public:
    TestService();

    const Configuration &configuration() const { return m_configuration; }
    /// The same as a file, for a program that the test starts.
    QString configurationPath() const;

    devserver::Account &account(int userId = devserver::kSubscriber)
    {
        return state.accounts.at(userId);
    }

    /// Logs in without the network and returns the answer of getLoginInfo2.
    Value logIn(int userId = devserver::kSubscriber);
    /// The answer of getPlayerSettings.
    Value playerSettings();
    /// The subscriber's rows of getChannelDateEPG.
    ValueList guideRows(int channelId, int daysAgo = 0);
    /// The guide row of the programme on air.
    Value liveRow(int channelId);

    /// Waits until the gateway has had `count` calls of the operation, and returns the arguments of
    /// the last of them. Fails the test if they don't come.
    ValueList waitForCall(const QString &operation, qsizetype count = 1);

private:
    QTemporaryDir m_directory;
    Configuration m_configuration;
};

/// Waits until the server has had `count` requests of the kind, and returns the last of them. Fails
/// the test if they don't come.
devserver::StreamRequest waitForRequest(const devserver::StreamServer &server,
                                        devserver::RequestKind kind, qsizetype count = 1);

} // namespace orvelin::test
