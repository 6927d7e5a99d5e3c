#include "support/service/TestService.h"

#include "devserver/Answers.h"
#include "support/base/Files.h"
#include "support/base/ManualClock.h"
#include "support/base/Wait.h"

#include <gtest/gtest.h>

namespace orvelin::test {

using namespace devserver;

TestService::TestService()
{
    // On the computer's clock a test would meet, on whatever night it ran at the wrong moment, a
    // guide day that turns and the day's recordings that end with it. The service's own clock
    // stands at midday instead, halfway between two of the five-minute marks at which programmes
    // begin. A test that sets a clock of its own keeps its time.
    if (!dynamic_cast<const ManualClock *>(&Clock::current())) {
        const QDateTime now = Clock::now();
        state.clockOffset =
            std::chrono::seconds(now.secsTo(QDateTime(now.date(), QTime(12, 2, 30))));
    }
    EXPECT_TRUE(listen());
    writeFile(configurationPath(), configurationFile());
    QString error;
    if (const auto configuration = Configuration::load(configurationPath(), &error))
        m_configuration = *configuration;
    else
        ADD_FAILURE() << qPrintable(error);
}

QString TestService::configurationPath() const
{
    return m_directory.filePath(u"orvelin.conf"_s);
}

Value TestService::logIn(int userId)
{
    const Account &user = account(userId);
    return gateway.answer(u"getLoginInfo2"_s, {user.email, user.password, "", "", "", ""}).value();
}

Value TestService::playerSettings()
{
    return gateway.answer(u"getPlayerSettings"_s, {"", "", "", 0, "", 0, -1}).value();
}

ValueList TestService::guideRows(int channelId, int daysAgo)
{
    const int day = dayNumber(state.today().addDays(-daysAgo));
    return gateway.answer(u"getChannelDateEPG"_s, {channelId, day, kSubscriber}).value().toList();
}

Value TestService::liveRow(int channelId)
{
    const auto programme = state.nowOn(channelId);
    return programme ? guideRow(*programme, true) : Value();
}

ValueList TestService::waitForCall(const QString &operation, qsizetype count)
{
    EXPECT_TRUE(waitFor([&] { return gateway.calls(operation).size() >= count; }))
        << "No call number " << count << " of " << qPrintable(operation);
    return gateway.calls(operation).value(count - 1).arguments;
}

StreamRequest waitForRequest(const StreamServer &server, RequestKind kind, qsizetype count)
{
    EXPECT_TRUE(waitFor([&] { return server.requests(kind).size() >= count; }))
        << "No request number " << count << " of kind " << int(kind);
    return server.requests(kind).value(count - 1);
}

} // namespace orvelin::test
