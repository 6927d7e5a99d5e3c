#include "core/PlayerSettingsVO.h"
#include "core/funcs/Device.h"
#include "platform/host/Capabilities.h"
#include "platform/ui/Key.h"
#include "support/base/ManualClock.h"
#include "support/base/Printers.h"
#include "support/base/SignalLog.h"

#include <gmock/gmock.h>

namespace orvelin::test {
namespace {

Capabilities runtime(const char *version, const char *manufacturer = "")
{
    Capabilities capabilities;
    capabilities.version = QString::fromUtf8(version);
    capabilities.manufacturer = QString::fromUtf8(manufacturer);
    capabilities.screenResolution = {720, 576};
    return capabilities;
}

TEST(PlayerSettings, TheRuntimeVersionDecidesWhatIsOffered)
{
    const struct
    {
        const char *version, *manufacturer;
        int number;
        bool smartTV, hls, newer, preview;
    } cases[] = {
        {"LNX 11,1,102,55", "", 111, true, false, false, false},
        {"LNX 11,2,202,235", "", 112, false, false, false, false},
        {"LNX x,y", "", 0, true, false, false, false},
        {"WIN 11,5,502,110", "", 115, false, false, true, true},
        {"MAC 11,5,502,110", "Google Pepper", 115, false, false, true, false},
        {"iOS 11,4,0,0", "", 114, false, true, false, false},
        {"LNX", "", 0, false, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        const PlayerSettingsVO settings(runtime(c.version, c.manufacturer));
        EXPECT_EQ(settings.flashVersionNum_(), c.number);
        EXPECT_EQ(settings.isSmartTV(), c.smartTV);
        EXPECT_EQ(settings.UseHlsProtocol(), c.hls);
        EXPECT_EQ(settings.newerFlashPlayerVersion(), c.newer);
        EXPECT_EQ(settings.usePreview(), c.preview);
        EXPECT_EQ(settings.controlButtonSizeVar, settings.osType().isEmpty() ? 0 : 2);
    }
}

TEST(PlayerSettings, TheDayChangesOnceAtTheServersMidnight)
{
    ManualClock clock;
    PlayerSettingsVO settings(runtime("LNX 32,0,0,0"));
    const SignalLog dayChanges(&settings, &PlayerSettingsVO::serverDateChangeEvent);
    clock.advance(24h);
    settings.refreshTime();

    const QDateTime beforeMidnight(QDate(2024, 6, 1), QTime(23, 59, 58));
    settings.setServerTime(beforeMidnight);
    EXPECT_EQ(settings.timeDiff(), Clock::now().msecsTo(beforeMidnight));
    for (const int expected : {0, 1, 1}) {
        clock.advance(1s);
        settings.refreshTime();
        EXPECT_EQ(dayChanges.count(), expected);
    }

    settings.setServerTime({});
    EXPECT_EQ(settings.serverTime(), beforeMidnight.addSecs(3));
}

TEST(PlayerSettings, ValuesOutOfRangeAreBroughtIn)
{
    PlayerSettingsVO settings(runtime("LNX 32,0,0,0"));
    for (const auto &[written, stored] : {std::pair{0.0, 1.0}, {150, 100}, {0.5, 0.5}}) {
        settings.setSignalBufferTime(written);
        EXPECT_EQ(settings.signalBufferTime(), stored);
    }
    EXPECT_EQ(settings.setProtocolSelectedIndex(6), SettingsModel::CONN_PROT_URL_STREAM_D);
    EXPECT_EQ(settings.setProtocolSelectedIndex(-1), SettingsModel::CONN_PROT_URL_STREAM_D);
}

TEST(PlayerSettings, ASettledTransportEndsTheSearch)
{
    PlayerSettingsVO settings(runtime("LNX 32,0,0,0"));
    for (const auto &[code, header, urlStream] :
         {std::tuple{1, false, false}, {2, true, false}, {3, true, true}, {0, true, true}}) {
        settings.onProtoChanged(code);
        EXPECT_TRUE(settings.useQivStreamProtocol_F() && settings.qivStreamProtocolIsDynamic_F());
        EXPECT_EQ(settings.qivStreamProtocolUseHttpHeader_F(), header) << code;
        EXPECT_EQ(settings.qivStreamProtocolUseUrlStream_F(), urlStream) << code;
    }
    EXPECT_FALSE(settings.protocolAutoSelect);
}

TEST(Device, OnlyTheLightWebInterfaceHasANumberOfItsOwn)
{
    const Capabilities capabilities = runtime("LNX 32,0,0,0");
    PlayerSettingsVO settings(capabilities);
    settings.colorTheme = GlobalConsts::COLOR_THEME_LIGHT;
    settings.GUIStyle = GlobalConsts::GUI_STYLE_WEB;
    EXPECT_EQ(GlobalFuncs::getDeviceCaps(settings),
              QString(capabilities.serverString() + "|i=3|pltf=32|ver=1.11.2"_L1));
    settings.GUIStyle = GlobalConsts::GUI_STYLE_STB;
    EXPECT_TRUE(GlobalFuncs::getDeviceCaps(settings).contains("|i=1|"_L1));
}

TEST(Device, KeyCodesHaveNames)
{
    const auto names = GlobalFuncs::getKeyboardDict();
    EXPECT_EQ(names[keyCode(Key::Left)], u"Left"_s);
    EXPECT_EQ(names[keyCode(Key::Digit1)], u"1"_s);
}

} // namespace
} // namespace orvelin::test
