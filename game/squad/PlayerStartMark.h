#pragma once

#include "game/squad/Mark.h"

// Where a soldier starts; the loader makes the soldier from the same object.
class PlayerStartMark : public Mark {
public:
    using Mark::Mark;
};
