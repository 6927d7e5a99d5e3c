#pragma once

#include "platform/base/Timer.h"

#include <memory>

namespace orvelin {

class PlaybackContext;
struct PlayRequestVO;

/// Asks whether to continue a programme where it was left. One question at a time.
class ResumeQuestion final : public QObject
{
    Q_OBJECT

public:
    explicit ResumeQuestion(PlaybackContext &context);

    /// The seconds to offer for a load, from the resume list. While a question is open that is its
    /// offer, and 0 for the load that its answer starts.
    double checkItem(const PlayRequestVO &request);
    /// Sets the start of the request by the answer, while it is the current one, and then emits
    /// answered().
    void queryUser(std::shared_ptr<const PlayRequestVO> request, double offer, bool autoContinue);
    bool isOpen() const { return m_request != nullptr; }

signals:
    void answered();

private:
    void openWindow();
    void onAnswer(bool startOver);
    void finish();

    PlaybackContext &m_context;
    /// Null unless a question is open.
    std::shared_ptr<const PlayRequestVO> m_request;
    double m_offer = 0;
    Timer m_openTimer;
    Timer m_finishTimer;
};

} // namespace orvelin
