#pragma once

#include "player/PlayRequestVO.h"

#include <memory>

namespace orvelin {

/// The request that the shell plays, and the one place that changes it. Null until the first one.
/// Everybody else reads it; each change below says what it is for.
class CurrentRequest final
{
public:
    explicit operator bool() const { return m_request != nullptr; }
    const PlayRequestVO *get() const { return m_request.get(); }
    const PlayRequestVO &operator*() const { return *m_request; }
    const PlayRequestVO *operator->() const { return m_request.get(); }
    /// The request that plays itself, not a copy: it shows the changes that the verbs below make
    /// in place, and stays readable when another takes its place meanwhile.
    std::shared_ptr<const PlayRequestVO> hold() const { return m_request; }
    /// Whether `request` is the one that plays.
    bool is(const PlayRequestVO *request) const { return request && request == m_request.get(); }

    /// Takes a new request to play.
    void replace(const PlayRequestVO &request);

    // The following do nothing without a request, nor with a null one for `next`.
    /// The stream runs on into another programme of the recording: its clock still reads zero at
    /// the same second of the recording.
    void passInto(std::shared_ptr<PlayRequestVO> next);
    /// The next load begins at a second of the recording, in `programme` or else in the programme
    /// that plays; it no longer asks for the live position.
    void seekTo(double second, std::shared_ptr<PlayRequestVO> programme = nullptr);
    /// The next load begins this many seconds into the programme.
    void moveStart(double offset);
    /// What brought the next load about; a `MISCPARS_CLICKTYPE_` value.
    void markClick(quint32 clickType);
    /// Playback runs: later loads are neither the user's click nor a wish for the live position.
    void markRunning();
    /// The stream puts off the programme's end while the guide knows of no successor.
    void putOffEnd(int seconds);
    /// The stream's clock reads zero this many seconds into the programme.
    void setClockStart(double offset);
    /// The server began the stream at a second of the recording: the next load starts there, and
    /// the clock reads zero there.
    void beganAt(int second);
    /// What goes with a load to the servers: the audio language first, the other flags once the
    /// load is sure to go ahead.
    void stampLanguage(int audioLanguage);
    void stampFlags(bool newerRuntime, bool jumpedBack, int fastPlayMode);

private:
    std::shared_ptr<PlayRequestVO> m_request;
};

} // namespace orvelin
