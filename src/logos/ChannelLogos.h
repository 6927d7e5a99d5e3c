#pragma once

#include "controls/ChannelButton.h"

/// The logo of each channel that the program knows: the file images/hires/<id>.png of the assets.
namespace orvelin::ChannelLogos {

/// The channel's own logo; that of channel 49 for an id outside the table or a missing file.
QIcon logo(int channelID);

/// A new record that carries the id and its logo, and nothing else.
ChannelButton createButton(int channelID);

} // namespace orvelin::ChannelLogos
