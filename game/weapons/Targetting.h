#pragma once

#include "Common/Vector2.h"

class Actor;
class Game;
class TargetFilter;

namespace Targetting {

// The nearest actor whose body meets the circle and that the filter accepts;
// the filter is asked only for actors nearer than the best so far, and of two
// at the same distance the one met first wins.
Actor* findNearestTarget(Game& game, Vector2 from, float radius, TargetFilter const& filter);

}
