#pragma once

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

class Game;
class Wind;
struct Slice;

// A cloud drifting with the level's wind; one that leaves the level over an
// edge comes back, out of sight, beyond the opposite edge. Its body only holds
// the position: it is never in the map and stops nothing.
class Cloud : public Actor {
public:
    Cloud(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Cloud; }
    void actorRemoved(Actor* removed) override;

    Vector2 getPosition() const { return body.getPosition(); }
    Vector2 getMargin() const { return margin; }

    // The cloud graphic (or its shadow) of a cloud variant, or null for any other variant.
    static Slice const* cloudSlice(Variant v, bool shadow);

private:
    Game& game;
    Body body;
    Variant variant;
    float altitude;
    float opacity;
    // How far beyond the level's edge the cloud or its enlarged, offset shadow can still be seen.
    Vector2 margin;
    Wind* wind = nullptr;
};
