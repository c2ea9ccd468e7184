#pragma once

#include "game/levels/LevelData.h"
#include "game/triggers/Trigger.h"
#include "game/world/Actor.h"

class Game;

// The base of every trigger actor: an actor of kind Trigger with no body that
// never thinks unless its class says so, carrying the Trigger interface.
class TriggerActor : public Actor, public Trigger {
public:
    TriggerActor(Game& game, Class cls) : game(game), cls(cls) {}

    float think() override { return -1; }
    ActorKind kind() const override { return ActorKind::Trigger; }
    Trigger* getTrigger() override { return this; }
    Class getClass() const override { return cls; }

protected:
    // Evaluates another trigger through the world's memo.
    bool evaluate(Trigger* t);
    // The trigger interface of the actor under a level-object id, or null.
    static Trigger* linkedTrigger(ActorIdMap const& byId, int id);

    Game& game;
    Class cls;
};
