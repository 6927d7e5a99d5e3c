/*
 * Assembles the player shell with a fake controller and a test service, so that a test can start
 * playback in one call. Construction fills the settings and the user first, then initializes the
 * shell, connects the controller, puts the shell on the stage and hands over the parameters.
 * Afterwards loadGuide() picks the rows that play() and startOf() index, and each request passes
 * through the controller's playing item to the shell.
 */
#include "support/player/PlayerRig.h"

#include "core/CoreContext.h"
#include "player/PlayerParsVO.h"
#include "support/base/Wait.h"
#include "support/service/TestService.h"

namespace orvelin::test {

namespace {

Capabilities runtimeFor(const Host &host, Delivery delivery, const QString &osType)
{
    Capabilities runtime = host.capabilities();
    // HLS always reports IOS, whatever `osType` says; otherwise "LNX" gives "LNX 32,0,0,0".
    runtime.version = (delivery == Delivery::Hls ? u"IOS"_s : osType) + " 32,0,0,0"_L1;
    return runtime;
}

} // namespace

PlayerRig::PlayerRig(const CoreContext &core, TestService &testService, MediaEngine &engine,
                     Delivery delivery, const QString &osType)
    : service(testService)
    , controller(runtimeFor(core.host, delivery, osType))
    , mediaPlayer(engine)
    , shell(core, mediaPlayer)
{
    PlayerSettingsVO &settings = controller.settings;
    settings.resourceServer1_1 = service.mainServer.address();
    settings.resourceServer1_2 = service.altServer.address();
    settings.resourceServer1_S1 = service.supplServer.address();
    settings.setServerTime(service.state.now());
    settings.GUIStyle =
        core.host.isPage() ? GlobalConsts::GUI_STYLE_WEB : GlobalConsts::GUI_STYLE_STB;
    // Progressive and HLS share this protocol setting; here only the version string sets them
    // apart.
    if (delivery != Delivery::OwnProtocol)
        settings.setProtocolSelectedIndex(SettingsModel::CONN_PROT_HSP);
    controller.user.setValues(service.logIn());

    shell.initialize();
    shell.setJexMenu(controller.asController());
    core.stage.setContent(&shell);
    settle();
    handOverParameters();
    loadGuide(devserver::kPlainChannel, 1);
}

void PlayerRig::handOverParameters()
{
    shell.setParameters(std::make_unique<PlayerParsVO>(controller.settings, controller.user));
}

void PlayerRig::loadGuide(int channelId, int daysAgo)
{
    controller.rows = service.guideRows(channelId, daysAgo);
    // Set by hand because loading rows does not fill the item, and getSelectedChannelID() reads it
    // from there.
    controller.item.channelID = channelId;
}

void PlayerRig::play(qsizetype row, int offset)
{
    PlayRequestVO request = controller.requestFor(controller.rows.at(row));
    request.itemStartTimeOffset = offset;
    shell.playResource(request);
}

void PlayerRig::playLive(int channelId)
{
    loadGuide(channelId, 0);
    shell.playResource(controller.requestFor(service.liveRow(channelId), true));
}

int PlayerRig::startOf(qsizetype row) const
{
    return controller.rows.at(row)[PlayingItemVO::PI_BASE_START_POS].toInt();
}

} // namespace orvelin::test
