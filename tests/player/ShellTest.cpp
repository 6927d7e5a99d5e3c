/*
 * Sets up the shell with a known guide, moves the clock until playback reaches a wanted state, and
 * reads back what the servers were asked. Tests act first and wait afterwards, since loads proceed
 * as the clock advances.
 */
#include "ShellTest.h"

namespace orvelin::test {

using devserver::RequestKind;

void ShellTest::start(Delivery delivery, const QString &page)
{
    // The old rig goes first, because it was built on the core and service that restart() renews.
    rig.reset();
    restart({.page = page});
    service.state.guide.setSchedule(
        devserver::kPlainChannel, service.state.today().addDays(-1),
        {{u"A"_s, 600}, {u"B"_s, 1800}, {u"C"_s, 90}, {u"D"_s, 65}, {u"E"_s, 600}});
    rig = std::make_unique<PlayerRig>(core(), service, engine, delivery);
}

ControlBar &ShellTest::bar()
{
    settle();
    return *shell().findChild<ControlBar *>();
}

bool ShellTest::until(const std::function<bool()> &condition, Clock::Duration limit)
{
    return clock.advanceUntil(condition, limit, 10ms);
}

bool ShellTest::playsAnew()
{
    // Call this right after the action: a stream that has already opened is counted here and would
    // be waited for in vain.
    const int opened = engine.openCount;
    return until([&] { return engine.openCount > opened && status().playing() && position() > 0; });
}

void ShellTest::watch(qsizetype row, int offset)
{
    rig->play(row, offset);
    // A failure here leaves watch() alone; the calling test runs on.
    ASSERT_TRUE(playsAnew());
}

devserver::StreamRequest ShellTest::lastOpening()
{
    devserver::StreamRequest last;
    for (const auto &request : service.mainServer.requests()) {
        // A batch with a negative time offset opens a stream; other batches are passed over.
        if (request.kind == RequestKind::Progressive
            || (request.isBatch() && request.timeOffset < 0))
            last = request;
    }
    return last;
}

QStringList ShellTest::commands(const devserver::StreamServer &server) const
{
    QStringList letters;
    for (const auto &request : server.requests(RequestKind::Command))
        letters.append(request.text.left(1));
    return letters;
}

QStringList ShellTest::reports() const
{
    QStringList actions;
    for (const auto &request : service.mainServer.requests(RequestKind::Report))
        actions.append(request.wellFormed ? request.action : request.text);
    return actions;
}

} // namespace orvelin::test
