#pragma once

// A large rolling ball of fur that flattens what it rolls over. It rolls
// along a chain of path marks and charges any soldier, sheep or driven
// vehicle it sees within 800 units; while it moves it crushes the soldiers,
// vehicles, aliens, brains and sheep under it. Only a blast can pop it.

#include "game/levels/LevelData.h"
#include "game/sound/SoundHandle.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/MapBlockingCheck.h"

#include <cstdint>
#include <memory>
#include <vector>

class Game;
class GoalSwitchSliding;
class Mark;
class MotionModelAccelerating;
class PathFindingAgent;
class TargetFilter;

enum class FurBallState : std::uint32_t { Idle = 0, Patrolling = 1, Attacking = 2, Coasting = 3 };

class FurBall : public Actor {
public:
    struct Tuft {
        float x;
        float y;
        float z;
    };

    FurBall(Game& game, LevelData::Object const& object);
    ~FurBall() override;

    void place();
    void setPathMark(Mark* mark);

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::FurBall; }
    BloodColor getBloodType() const override { return BloodColor::Pink; }
    Energy* getEnergy() override { return &energy; }
    Body* getBody() override { return &body; }
    MapBlockingCheck* getBlockingCheck() override { return &moveCheck; }
    void actorRemoved(Actor* removed) override;

    FurBallState getState() const { return state; }
    Actor* getTarget() const { return target; }
    std::vector<Tuft> const& getTufts() const { return tufts; }

    static constexpr float Radius = 15.0f;
    static constexpr float CrushRadius = 55.0f;
    static constexpr float CrushDamage = 3.0f;

private:
    void setState(FurBallState s);
    void move();
    void followPath();
    bool findEnemy();
    void attack();
    void squash();
    void rotate(Vector2 d);
    void die();

    SoundHandle rollingSound;
    Game& game;
    Body body;
    EnergyNormal energy;
    MapBlockingCheck moveCheck;
    Vector2 previousPosition;
    Vector2 position;
    std::unique_ptr<TargetFilter> targetFilter;
    std::unique_ptr<PathFindingAgent> agent;
    // Owned by the body's motion model.
    GoalSwitchSliding* goalSwitch;
    MotionModelAccelerating* motion;
    FurBallState state = FurBallState::Idle;
    float stateTime = 0;
    std::int32_t pathMarkId;
    Mark* pathMark = nullptr;
    Actor* target = nullptr;
    std::vector<Tuft> tufts;
};
