/*
 * Restores normal speed once game time has passed start plus duration, then removes itself;
 * removing earlier instances keeps an old pill from ending a newer one's effect.
 */
#include "game/squad/PickupTimeReset.h"

#include "game/world/Game.h"

void PickupTimeReset::removePreviousInstances(Game& game) {
    for (auto const& actor : game.actors)
        if (actor->kind() == ActorKind::PickupTimeReset)
            game.removeActor(actor.get());
}

float PickupTimeReset::think() {
    if (start + duration < game.timer.time) {
        game.timer.speedFactor = 1.0f;
        game.removeActor(this);
    }
    return 0;
}
