#pragma once

#include "devserver/ServiceState.h"
#include "devserver/StreamRequest.h"

namespace orvelin::devserver {

/// Checks a well-formed request's session, token, recording and rights. Sets its `refusal`, or for
/// a batch, a progressive stream or a playlist its `playback`, and notes the outcome in the
/// session.
void admit(StreamRequest &request, ServiceState &state);

/// The status word of a session, which may be unknown.
int sessionStatus(const ServiceState &state, const QString &sessionId);

} // namespace orvelin::devserver
