#pragma once

#include "Common/Slice.h"
#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

#include <memory>

class Game;

class Controllable;

// An item lying in the level that a unit collects by touching it. It may stay
// hidden until a trigger becomes true. Every kind but the portable item is
// taken only by the player's unit.
class Pickup : public Actor {
public:
    Pickup(Game& game, LevelData::Object const& object, Slice const* picture, float scale = 1.0f);

    // True when the pickup was used up by the collector.
    virtual bool pickup(Controllable& collector) = 0;

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Pickup; }
    Body* getBody() override { return &body; }
    void actorRemoved(Actor* a) override;

    void activate();
    // The controlled unit touching the pickup, else the last other unit met.
    Controllable* getCollector();

    bool isActive() const { return active; }
    bool isCollected() const { return collectedTime != -1; }
    float getCollectedTime() const { return collectedTime; }
    Variant getVariant() const { return variant; }
    float getScale() const { return scale; }

protected:
    Game& game;
    Body body;
    Variant variant;
    Slice const* picture;
    float scale;
    int triggerId;
    Trigger* trigger = nullptr;
    float collectedTime = -1;
    bool active = false;
    bool respawn;
};

// The actor of a pickup object (classes PickupGrenades to PickupTimeSlow), or null.
std::unique_ptr<Actor> createPickup(Game& game, LevelData::Object const& object);
