#pragma once

// A lamp that shows the state of a trigger: lit while the trigger holds,
// dark otherwise, or fixed in its initial state when it has none. It has no
// other effect.

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

class Game;
class Trigger;

class Bulb : public Actor {
public:
    Bulb(Game& game, LevelData::Object const& object);

    // A moving body of the map, without boxes.
    void place();

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Bulb; }
    Body* getBody() override { return &body; }
    void actorRemoved(Actor* removed) override;

    bool isLit() const { return lit; }

private:
    Game& game;
    Body body;
    int triggerId;
    Trigger* trigger = nullptr;
    bool lit;
};
