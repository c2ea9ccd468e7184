#pragma once

#include "Common/Vector2.h"

class Body;

// Tells whether a unit moved by itself in a step. The owner sets current at
// the start of its think and, at its end, previous <- current and the offset
// <- 0; a raft adds its own movement to the offset of every passenger.
struct MovementTracker {
    Body* body = nullptr;
    Vector2 previous;
    Vector2 current;
    Vector2 externalOffset;
};
