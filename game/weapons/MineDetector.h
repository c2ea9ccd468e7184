#pragma once

#include "Common/Vector2.h"

#include <vector>

class Actor;
class Game;

// The controlled soldier's mine detector: scans a circle of 160 units, beeps
// when a mine enters it and marks every mine it sees, fading with distance.
class MineDetector {
public:
    static constexpr float Radius = 160;
    static constexpr float BeepInterval = 0.342f;

    void read(Game& game, Vector2 p);
    void update(Game& game, Vector2 p);
    // Opacity of the marker over one mine of current, seen from p.
    float markerOpacity(Game& game, Actor* mine, Vector2 p) const;
    void render(Game& game, Vector2 p) const;
    void actorRemoved(Actor* a);

    // Marker opacity of a mine d units away, before the beep's flash.
    static float markerAlpha(float d);

    bool enabled = false;
    // Both in the order of the map's query.
    std::vector<Actor*> current;
    std::vector<Actor*> previous;
    Actor* newest = nullptr;
    float lastBeep = 0;
};
