#pragma once

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/MovementTracker.h"

#include <vector>

class Game;
class River;

// A piece of flotsam that drifts exactly with the current of every river and
// is stopped by nothing. At a river's exit area it leaves the world, or, when
// it respawns, reappears in that river's entry area: an endless procession.
class FloatingObject : public Actor {
public:
    FloatingObject(Game& game, LevelData::Object const& object);

    void place();

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::FloatingObject; }
    Body* getBody() override { return &body; }
    MovementTracker* getMovementTracker() override { return &tracker; }
    void actorRemoved(Actor* a) override;

    // True when an exit area took the object (moved back in or removed).
    bool checkScrapAreas(Vector2 p);

    float getScale() const { return scale; }

private:
    Game& game;
    Body body;
    MovementTracker tracker;
    Variant variant;
    float scale;
    uint8_t respawn;
    std::vector<River*> rivers;
};
