#pragma once

// The level loader's constructor for the fixed installations: bulbs, laser
// turrets, mines and saucers, each with its body already in the map.

#include "game/levels/LevelData.h"

#include <memory>

class Actor;
class Game;

// Null for any other class.
std::unique_ptr<Actor> createStructure(Game& game, LevelData::Object const& object);
