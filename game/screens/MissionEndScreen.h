#pragma once

#include "Common/Vector2.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Game;
class Renderer;

// The debriefing box over the frozen world after a mission: whether it was
// completed, its title, the squad alive and lost, the game time it took, and
// what a key does next.
class MissionEndScreen {
public:
    static constexpr int64_t PageId = 0xd1c0103;
    // Keys and clicks sooner than this after opening are dropped, not deferred.
    static constexpr float InputDelay = 0.4f;

    struct Row {
        std::string label; // at the left
        std::string value; // right-aligned; empty on most rows
    };

    bool success = false;
    float openTime = 0;
    std::vector<Row> rows;

    void open(Game const& world, bool won, std::string_view title, float now);
    // True when the screen is dismissed on this frame.
    bool process(bool anyKey, bool clicked, float now) const;
    void render(Renderer& renderer, Vector2 screenSize) const;
};
