#pragma once

#include "game/squad/Mark.h"

class Game;

class Trigger;

// A pulsing dot the player's unit collects by touching it, optionally only
// once a trigger has opened it. Chains of them feed the checkpoints objective,
// which opens the marks of its chain and removes the reached ones.
class CheckpointMark : public Mark {
public:
    static constexpr float ReachRadius = 30;

    CheckpointMark(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::CheckpointMark; }
    void actorRemoved(Actor* a) override;

    // The dot's frame at a game time: 14 frames at 15 per second.
    static int frameAt(float time);

    int nextId;
    CheckpointMark* next = nullptr;
    int triggerId;
    Trigger* trigger = nullptr;
    bool reached = false;
    // Not yet open: invisible and not collectable.
    bool waiting = false;
};
