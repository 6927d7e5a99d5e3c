#pragma once

#include "logos/LogoIds.h"

namespace orvelin {

/// A glyph of the icon font for each logo, in the order of the channel ids.
// clang-format off
inline constexpr const char *kEmblems[] = {
    "public", "movie", "sports_soccer", "music_note", "pets", "newspaper", "theater_comedy",
    "restaurant", "flight", "forest", "rocket_launch", "sports_basketball", "palette", "castle",
    "science", "toys", "landscape", "favorite", "star", "bolt", "sailing", "piano",
    "local_fire_department", "museum", "directions_car", "sports_tennis", "school", "diamond",
    "eco", "nightlight", "cake", "anchor", "explore", "headphones", "emoji_events", "waves",
    "spa", "mic", "auto_awesome", "local_florist", "sports_hockey", "menu_book", "wb_sunny",
    "camera", "extension", "train", "fitness_center", "language", "live_tv", "ac_unit",
    "celebration", "psychology", "sports_esports", "water_drop", "coffee", "park", "album",
    "attractions", "two_wheeler", "lightbulb", "church", "beach_access", "kitesurfing",
    "local_pizza", "radio", "sports_football", "account_balance", "trending_up", "cloud",
    "hiking", "brush", "festival", "biotech", "cottage", "icecream", "pedal_bike", "podcasts",
    "satellite_alt", "sports_motorsports", "theaters", "agriculture", "architecture",
    "audiotrack", "bakery_dining", "balance", "campaign", "casino", "checkroom", "cookie",
    "cruelty_free", "downhill_skiing", "emoji_nature", "face", "flag", "gavel", "grass",
    "handyman", "history_edu", "hourglass_empty", "kayaking", "key", "liquor", "local_bar",
    "location_city", "lunch_dining", "map", "memory", "military_tech", "mood", "nightlife",
    "outdoor_grill", "paragliding", "phishing", "pool", "ramen_dining", "rowing", "savings",
    "scuba_diving", "self_improvement", "shield", "skateboarding", "smart_toy", "snowboarding",
    "speed", "sports_golf", "sports_volleyball", "stadium", "storm", "surfing", "tsunami",
    "umbrella", "volcano", "watch", "wine_bar", "work", "yard", "air", "all_inclusive",
    "apartment", "auto_stories", "bubble_chart", "cabin", "chair", "child_care", "construction",
    "cyclone", "directions_boat", "egg", "electric_bolt", "emoji_objects", "equalizer",
    "filter_vintage", "fingerprint", "flare", "fort", "gesture", "golf_course", "hive",
    "houseboat", "hub", "ice_skating", "interests", "light", "local_cafe", "local_movies",
    "looks", "movie_filter", "nature_people", "oil_barrel", "queue_music", "redeem",
    "roller_skating", "route", "set_meal", "sledding", "solar_power", "sports_baseball",
    "sports_mma",
};
// clang-format on

static_assert(std::size(kEmblems) == LogoIds::kCount);

} // namespace orvelin
