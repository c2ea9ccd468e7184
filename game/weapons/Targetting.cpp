/*
 * Searches the bodies in a circle for the closest acceptable actor, reducing them to distinct
 * owners first so that an actor with several bodies is judged once.
 */
#include "game/weapons/Targetting.h"

#include "game/weapons/TargetFilter.h"
#include "game/world/Actor.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"

#include <algorithm>
#include <vector>

namespace Targetting {

Actor* findNearestTarget(Game& game, Vector2 from, float radius, TargetFilter const& filter) {
    std::vector<Actor*> owners; // in the order they first appear
    for (Body* b : game.map.getInRadius(from, radius))
        if (b->owner && std::find(owners.begin(), owners.end(), b->owner) == owners.end())
            owners.push_back(b->owner);
    Actor* best = nullptr;
    float bestDistance = 0;
    for (Actor* a : owners) {
        Body* body = a->getBody();
        if (!body)
            continue;
        // Distance runs to the actor's main body, which need not be the one found in the circle;
        // squared values order the same way.
        float d = GameGeometry::DistanceSquared(from, body->getPosition());
        if ((!best || d < bestDistance) && filter.acceptTarget(*a)) {
            best = a;
            bestDistance = d;
        }
    }
    return best;
}

}
