#pragma once

#include "devserver/Channel.h"

#include <span>

namespace orvelin::devserver {

/// An invented programme that the guide schedules again and again. Texts are UTF-8; "%1" in the
/// title stands for an episode number.
struct Show
{
    int minutes;
    const char *title;
    const char *description;
};

std::span<const Show> showsOf(Genre genre);

} // namespace orvelin::devserver
