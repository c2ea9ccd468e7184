#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A recorded track of timed pointer points and actions, found by the level
// file name it was recorded for. Scenes play one on a figure to turn its head
// toward each point (ActiveReplay); nothing records or changes replays.
struct ReplayEvent {
    // Only type 0 has an effect: the figure looks at (x, y), in world units.
    uint32_t type = 0;
    // Seconds from the start of the replay.
    float time = 0;
    float x = 0;
    float y = 0;
};

struct Replay {
    std::string_view levelFile;
    // Times never decrease.
    std::vector<ReplayEvent> events;
};

// The four replays, in table order.
extern std::vector<Replay> const replayData;

// The first replay of exactly that name (case and spaces count), or null.
Replay const* findReplay(std::string_view name);
