/*
 * Decides whether a stream request may proceed and where its playback begins. admit() first
 * matches the request to a session, then has refusalOf() check token, recording and rights, and
 * for requests that start a playback lets playbackFor() work out the details. The result goes into
 * the request and, for those same kinds, into the session, from where sessionStatus() reads it
 * later.
 */
#include "devserver/Admission.h"

#include "devserver/Token.h"

#include <algorithm>

namespace orvelin::devserver {
namespace {

/// Connections that share a playback ask this far beyond the broadcast and wait for their turn.
constexpr int kMaxSecondsAhead = 120;
// Bits of sessionMode, evaluated together: 64 alone selects key frames only, while 64 + 128 = 192
// does not.
constexpr quint32 kKeyFramesOnly = 64;
constexpr quint32 kKeyFramesAutomatically = 128;

// A report needs no token, a playlist must carry the one fixed access token, and other kinds are
// checked against session id, seed and time of day within a tolerance.
bool hasValidToken(const StreamRequest &request, const ServiceState &state)
{
    if (request.kind == RequestKind::Report)
        return true;
    if (request.kind == RequestKind::Playlist)
        return request.token == state.keys.hlsAccessToken;
    return isTokenValid(request.token, state.keys.seedToken, request.sessionId, state.now().time(),
                        state.tokenTolerance);
}

// The later steps dereference the recording and its channel without a check, so they rely on this
// having returned true. The age limit is inclusive: with archiveDays at 14, a recording 14 days
// old still exists and one of 15 days does not.
bool exists(const std::optional<Recording> &recording, const ServiceState &state)
{
    return recording && state.channel(recording->channelId) && recording->start() < state.now()
           && recording->day.daysTo(state.today()) <= state.archiveDays;
}

/// Nothing if the recording has no such sequence.
std::optional<Playback> playbackFor(const StreamRequest &request, const ServiceState &state)
{
    const Recording &recording = *request.recording;
    const int recorded = recording.recordedBy(state.now());
    const bool onAir = recorded < recording.length();
    // Stays the configured delay behind the newest recorded second, but not before the start: 5
    // recorded with a delay of 10 gives 0.
    const int live = std::max(0, recorded - int(state.liveDelay.count()));

    // A time offset in milliseconds wins, so 95500 gives 95. Otherwise, with 600 recorded and live
    // at 590, a non-strict request for 700 starts at 590, and so does a playlist request for 595.
    int first = request.sequence;
    if (request.timeOffset >= 0)
        first = request.timeOffset / 1000;
    else if (first == kLiveSequence || (onAir && first >= recorded && !request.strict))
        first = live;
    else if (request.kind == RequestKind::Playlist && onAir)
        first = std::min(first, live); // a playlist lists whole segments only

    // Only requests that continue a playback are bounded. With 600 recorded, sequence 720 is
    // accepted and 721 yields nothing.
    const bool carriesOn = request.timeOffset >= 0 || request.strict;
    if (carriesOn && (request.sequence < first || request.sequence > recorded + kMaxSecondsAhead))
        return std::nullopt;

    // Speed sits in bits 12 to 14 and language in bits 4 to 7. For 0x2020 both are 2; a speed of 0
    // stands for normal, and a language above 1 selects the second track if the channel has two.
    const int fastPlay = request.miscPars >> 12 & 0x7;
    const int language = request.miscPars >> 4 & 0xF;
    const Channel &channel = *state.channel(recording.channelId);
    return Playback{
        .recording = recording,
        .firstSequence = first,
        .language = channel.has(Channel::TwoLanguages) && language > 1 ? 1 : 0,
        .fastPlay = fastPlay ? fastPlay : Playback::kNormalSpeed,
        // Left to choose, a server on loopback never finds the line too slow.
        .keyFramesOnly =
            (request.sessionMode & (kKeyFramesOnly | kKeyFramesAutomatically)) == kKeyFramesOnly,
        .captions = channel.has(Channel::Captions),
    };
}

// The first failed check decides the status. The order matters: the rights check dereferences the
// channel, which exists() has found by then.
int refusalOf(const StreamRequest &request, const ServiceState &state)
{
    if (!hasValidToken(request, state))
        return kStatusBadToken;
    if (!exists(request.recording, state))
        return kStatusNoSequence;
    if (!state.mayWatch(request.userId, *state.channel(request.recording->channelId)))
        return kStatusSubscriptionExpired;
    return 0;
}

} // namespace

void admit(StreamRequest &request, ServiceState &state)
{
    // A viewer that has not logged in makes up its own session id.
    if (request.userId == kDemoUser)
        state.sessions.try_emplace(request.sessionId);
    // An id already in use keeps its entry, so a demo viewer who sends the id of an ended session
    // or of another user's is refused here.
    const auto found = state.sessions.find(request.sessionId);
    if (found == state.sessions.end() || found->second.ended
        || found->second.userId != request.userId) {
        request.refusal = kStatusSessionExpired;
        return;
    }

    request.refusal = refusalOf(request, state);
    // The remaining kinds get just their refusal; they neither receive a playback nor alter the
    // session's status.
    if (!request.isBatch() && request.kind != RequestKind::Progressive
        && request.kind != RequestKind::Playlist)
        return;
    if (!request.refusal) {
        request.playback = playbackFor(request, state);
        request.refusal = request.playback ? 0 : kStatusNoSequence;
    }

    // A refusal replaces the status but keeps the firstSequence of the last playback that was
    // granted.
    Session &session = found->second;
    session.status = request.refusal ? request.refusal : kStatusHealthy;
    if (request.playback)
        session.firstSequence = request.playback->firstSequence;
}

int sessionStatus(const ServiceState &state, const QString &sessionId)
{
    // Unknown and ended sessions give the same answer; others report the outcome noted by admit().
    const auto found = state.sessions.find(sessionId);
    return found == state.sessions.end() || found->second.ended ? kStatusSessionExpired
                                                                : found->second.status;
}

} // namespace orvelin::devserver
