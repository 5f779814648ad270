// The full-screen advert cycle's timing and its one diagnostic line.
#pragma once

namespace ads {

// Real-time seconds between one full-screen advert and the next load.
inline constexpr float kInterval = 180.0f;
// Game-time seconds between two checks for a loaded advert.
inline constexpr float kPollPeriod = 0.5f;
// Written at every check that finds no advert loaded.
inline constexpr const char* kNotLoadedYet = "Todavia no";

}  // namespace ads
