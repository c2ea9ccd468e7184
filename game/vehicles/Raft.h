#pragma once

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/MapBlockingCheck.h"
#include "game/world/MovementTracker.h"
#include "game/world/PathFindingAgent.h"

#include <memory>
#include <vector>

class Game;
class River;

// A floating platform. River currents and the recoil of soldiers firing from
// it drive it; it glides on with slowly fading speed and cannot leave the
// water. Soldiers and vehicles decide themselves when they stand on it and
// register; the raft only moves and carries them.
class Raft : public Actor {
public:
    static constexpr float TopSpeed = 75.0f;

    Raft(Game& game, LevelData::Object const& object);

    void place();

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Raft; }
    Body* getBody() override { return &body; }
    void actorRemoved(Actor* a) override;

    // Soldiers and vehicles register while they stand on it, each at most once.
    void addPassenger(Actor* passenger);
    void removePassenger(Actor* passenger);
    // One push for the next move, from a soldier firing aboard.
    void push(Vector2 p) { impulses.push_back(p); }

    std::vector<Actor*> const& getPassengers() const { return passengers; }
    bool hasPassengers() const { return !passengers.empty(); }

private:
    Game& game;
    Body body;
    MapBlockingCheck blockingCheck;
    MovementTracker tracker;
    std::unique_ptr<PathFindingAgent> agent;
    // Riding soldiers and vehicles, each at most once, in joining order.
    std::vector<Actor*> passengers;
    // Pushes since the last think.
    std::vector<Vector2> impulses;
    std::vector<River*> rivers;
};
