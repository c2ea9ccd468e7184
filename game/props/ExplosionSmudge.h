#pragma once

#include "Common/Vector2.h"

class Game;

// The scorch mark an explosion leaves, unless it went off at water.
namespace ExplosionSmudge {

void create(Game& game, Vector2 position, float scale, float opacity);

}
