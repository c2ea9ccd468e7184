#pragma once

#include "game/squad/Mark.h"

// The pen a sheep walks into.
class SheepPenMark : public Mark {
public:
    using Mark::Mark;
};
