/*
 * Supplies the defaults an actor inherits, among them an infinite energy that keeps it alive, and
 * the lookup used when linking.
 */
#include "game/world/Actor.h"

#include "game/world/Energy.h"

void Actor::link(ActorIdMap const&) {}

Energy* Actor::getEnergy() { return EnergyInfinite::instance(); }

bool Actor::isAlive() {
    Energy* e = getEnergy();
    return e && e->isAlive();
}

Actor* findLinked(ActorIdMap const& byId, int id) {
    if (id == 0)
        return nullptr;
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}
