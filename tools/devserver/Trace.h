#pragma once

#include "devserver/Gateway.h"
#include "devserver/StreamRequest.h"

namespace orvelin::devserver {

/// What --verbose prints of a call: the operation and its arguments, with passwords, PINs, tokens
/// and session ids masked.
QString traceLine(const Call &call);

/// What --verbose prints of a request to the stream server `server` ("main"): its kind, its
/// recording and the fields that the viewer chose, and whether it was turned down.
QString traceLine(const QString &server, const StreamRequest &request);

} // namespace orvelin::devserver
