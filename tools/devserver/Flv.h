#pragma once

#include "devserver/Playback.h"

#include <QByteArray>

namespace orvelin::devserver {

/// The FLV file header, "onMetaData" and the two decoder configurations.
QByteArray flvHeader(const Playback &playback);

/// The tags of one sequence. With captions, every fifth second has an "onCaption".
QByteArray flvSequence(const Playback &playback, int sequence);

/// The header and the first `count` sequences: what a viewer should have put together.
QByteArray flvStream(const Playback &playback, int count);

} // namespace orvelin::devserver
