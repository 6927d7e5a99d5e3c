#pragma once

#include "devserver/Playback.h"

#include <QByteArray>

namespace orvelin::devserver {

/// `count` sequences from `sequence` on, as a segment of an MPEG transport stream.
QByteArray transportStreamSegment(const Playback &playback, int sequence, int count);

} // namespace orvelin::devserver
