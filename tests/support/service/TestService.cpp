#include "support/service/TestService.h"

#include "devserver/Answers.h"
#include "support/base/Files.h"
#include "support/base/Wait.h"

#include <gtest/gtest.h>

namespace orvelin::test {

using namespace devserver;

TestService::TestService()
{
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
