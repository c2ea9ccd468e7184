#pragma once

#include "game/world/ActorKind.h"
#include "game/world/Game.h"

// The number of living actors of a kind in the world.
inline int countLiving(Game& game, ActorKind kind) {
    int n = 0;
    for (auto& a : game.actors)
        if (a->kind() == kind && a->isAlive())
            ++n;
    return n;
}
