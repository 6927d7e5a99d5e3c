/*
 * Holds one request back while the user decides where it starts. queryUser stores the request and
 * its offer, then waits 200 ms to open the window or, with autoContinue, answers at once. The
 * answer moves the request's start, and 100 ms later finish announces it.
 */
#include "player/ResumeQuestion.h"

#include "player/PlaybackContext.h"

namespace orvelin {

namespace {

constexpr auto kOpenDelay = 200ms;
constexpr auto kLoadDelay = 100ms;

} // namespace

ResumeQuestion::ResumeQuestion(PlaybackContext &context)
    : m_context(context)
    , m_openTimer(Timer::SingleShot, kOpenDelay, [this] { openWindow(); })
    , m_finishTimer(Timer::SingleShot, kLoadDelay, [this] { finish(); })
{}

double ResumeQuestion::checkItem(const PlayRequestVO &request)
{
    return m_request ? m_offer : m_context.lastItems.checkItem(request);
}

void ResumeQuestion::queryUser(std::shared_ptr<const PlayRequestVO> request, double offer,
                               bool autoContinue)
{
    if (m_request)
        return;
    m_request = std::move(request);
    m_offer = offer;
    if (autoContinue)
        onAnswer(false);
    else
        m_openTimer.start();
}

void ResumeQuestion::openWindow()
{
    ResumeWindow *window = m_context.open(m_context.dialogs.createResumeWindow(), [this](auto &w) {
        w.init(m_request->plItem.duration, Value(m_offer).toInt());
    });
    connect(window, &ResumeWindow::lastItemQueryDone, this, [this, window](bool startOver) {
        // This also drops the destroyed handler below, so a window that goes away after its answer
        // cannot reset m_request before finish has emitted answered().
        window->disconnect(this);
        onAnswer(startOver);
    });
    // Swept off the stage without an answer, it must not block every later load.
    connect(window, &QObject::destroyed, this, [this] { m_request.reset(); });
}

void ResumeQuestion::onAnswer(bool startOver)
{
    // A request that has been replaced meanwhile is not loaded any more.
    if (m_context.request().is(m_request.get()))
        m_context.request().moveStart(startOver ? 0 : m_offer);
    m_context.guide.setEpgFocus();
    m_finishTimer.start();
}

void ResumeQuestion::finish()
{
    // The offer is cleared before the signal and the request after it, so a load started from
    // answered() still finds the question open and gets 0 from checkItem.
    m_offer = 0;
    emit answered();
    m_request.reset();
}

} // namespace orvelin
