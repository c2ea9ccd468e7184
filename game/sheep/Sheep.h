#pragma once

#include <cstdint>
#include <memory>

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/sound/SoundHandle.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/MapBlockingCheck.h"
#include "game/world/MovementTracker.h"
#include "game/world/PathFindingAgent.h"

class Game;
class Mark;

enum class SheepState : uint32_t { FollowPath = 0, ToPen = 1, Penned = 2, Fleeing = 3, Idle = 4, Dead = 5 };

// A sheep ambling along a chain of path marks. It bolts from enemies, shots
// and blasts; while it flees, soldiers, vehicles and grenades drive it on,
// and one driven within reach of its pen walks in and stays there.
class Sheep : public Actor {
public:
    Sheep(Game& game, LevelData::Object const& object);

    // Enters the body into the map's moving bodies.
    void place();

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Sheep; }
    BloodColor getBloodType() const override { return BloodColor::Red; }
    Energy* getEnergy() override { return &energy; }
    Body* getBody() override { return &body; }
    MapBlockingCheck* getBlockingCheck() override { return &blockingCheck; }
    void actorRemoved(Actor* removed) override;

    // Sends the sheep along a searched path into its pen; without a pen nothing happens.
    void park();
    void checkDanger(float time);
    void die();
    void playBaah();
    void playBell();
    void playRandomSound();

    SheepState getState() const { return state; }
    // Arrived in its pen after park(); it stays there.
    bool isPenned() const { return state == SheepState::Penned; }
    Vector2 getPosition() const { return body.getPosition(); }

private:
    void useSlidingAgent();

    Game& game;
    Body body;
    EnergyNormal energy;
    MapBlockingCheck blockingCheck;
    std::unique_ptr<PathFindingAgent> agent;
    MovementTracker tracker;
    SoundHandle baahHandle;
    SoundHandle bellHandle;
    int32_t pathMarkId;
    int32_t penMarkId;
    Mark* pathMark = nullptr; // the next mark to walk to
    Mark* penMark = nullptr;
    uint8_t ignoreDanger;
    SheepState state = SheepState::Idle;
    Vector2 fleeDirection;
    float lastDangerTime = 0;
    float lastDangerCheck = 0; // 0 = never
    float lastFleeGoalTime = 0;
    float animationPhase;
    uint32_t debrisCount;
};
