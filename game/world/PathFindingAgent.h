#pragma once

#include <cstdint>

#include "Common/Vector2.h"

// Decides where a body's motion model heads and whether the way is blocked.
// Actors call move(dt) from their think, dt being the time since the last one.
class PathFindingAgent {
public:
    enum State : uint32_t {
        Idle = 0,      // idle or arrived
        Failed = 1,    // blocked, or no path
        Following = 2, // following waypoints
        Straight = 3,  // moving straight
    };

    virtual ~PathFindingAgent() = default;
    virtual uint32_t getState() const = 0;
    virtual void setGoal(Vector2 goal) = 0;
    virtual Vector2 getGoal() const = 0;
    virtual void stop() = 0;
    virtual void move(float dt) = 0;
};
