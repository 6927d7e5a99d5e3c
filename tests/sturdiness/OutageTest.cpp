/*
 * Cuts off the stream servers during live playback and checks that, once they are back, the
 * picture returns or an alert appears. Each Delivery pairs a protocol setting with a source; both
 * are stored before startUp().
 */
#include "SturdinessTest.h"

namespace orvelin::test {
namespace {

struct Delivery
{
    const char *name;
    int protocol;
    int source;
};

// The suite names its cases with this text, so a name has to be unique and made of letters and
// digits.
void PrintTo(const Delivery &delivery, std::ostream *out)
{
    *out << delivery.name;
}

struct Outages : SturdinessTest, testing::WithParamInterface<Delivery>
{};

TEST_P(Outages, EndWithThePictureBackOrAMessage)
{
    storeSettings([](SettingsModel &settings) {
        settings.connProtocol4 = GetParam().protocol;
        settings.pluginNdx = GetParam().source;
        settings.sigBufferSize2 = 5;
    });
    // With little to fetch ahead, no buffer carries the picture across the outage.
    service.state.liveDelay = 6s;
    startUp();
    ASSERT_TRUE(startsAChannel());

    for (devserver::StreamServer *server : service.streamServers())
        server->refuse();
    // Remembers a stall even if playback resumes within the 20 s, which the false result makes run
    // in full. Without a stall, the last check would pass with nothing having been recovered.
    bool stalled = false;
    std::ignore = reach(
        [&] {
            stalled = stalled || !player().playbackStatus().playing();
            return false;
        },
        20s);
    EXPECT_TRUE(stalled);
    healService();

    EXPECT_TRUE(
        reach([this] { return player().playbackStatus().playing() || popUp<AlertDialog>(); }));
}

INSTANTIATE_TEST_SUITE_P(
    All, Outages,
    testing::Values(Delivery{"HspFromSource2", SettingsModel::CONN_PROT_HSP, 2},
                    Delivery{"RawSocketFromSource0", SettingsModel::CONN_PROT_SOCK_NO_HDR_D, 0},
                    Delivery{"SocketWithHeadFromSource1", SettingsModel::CONN_PROT_SOCK_HDR_D, 1},
                    Delivery{"UrlStreamFromSource2", SettingsModel::CONN_PROT_URL_STREAM_D, 2}),
    testing::PrintToStringParamName());

} // namespace
} // namespace orvelin::test
