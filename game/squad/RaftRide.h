#pragma once

#include "Common/Vector2.h"

class Actor;

// What a soldier needs of the raft it stands on: to register as a passenger
// and to push it by firing. The raft class implements it.
class RaftRide {
public:
    virtual ~RaftRide() = default;
    virtual void addPassenger(Actor* passenger) = 0;
    virtual void removePassenger(Actor* passenger) = 0;
    // Appends one push for the raft's next move.
    virtual void push(Vector2 push) = 0;
};
