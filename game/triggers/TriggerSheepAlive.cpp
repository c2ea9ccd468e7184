/*
 * Compares the living sheep with a fixed minimum: for 3, three pass and two fail. A missing key
 * gives 0, which holds even without sheep.
 */
#include "game/triggers/TriggerSheepAlive.h"

#include "game/triggers/CountingTrigger.h"

TriggerSheepAlive::TriggerSheepAlive(Game& game, LevelData::Object const& object)
    : TriggerActor(game, object.cls),
      minimum(object.getInt(LevelData::PropertyKey::MinSheep, 0)) {}

bool TriggerSheepAlive::eval() { return countLiving(game, ActorKind::Sheep) >= minimum; }
