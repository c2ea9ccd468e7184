#pragma once

#include <memory>

#include "game/levels/LevelData.h"

class Actor;
class Game;

// The trigger actor of a level object of classes TriggerCheckpoints to
// TriggerWin; null for every other class.
std::unique_ptr<Actor> createTrigger(Game& game, LevelData::Object const& object);
