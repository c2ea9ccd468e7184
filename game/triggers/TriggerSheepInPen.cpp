#include "game/triggers/TriggerSheepInPen.h"

#include "game/world/ActorBuilders.h"
#include "game/world/Game.h"

bool TriggerSheepInPen::eval() {
    for (auto& a : game.actors)
        if (a->kind() == ActorKind::Sheep && a->isAlive() && !sheepIsParked(*a))
            return false;
    return true;
}
