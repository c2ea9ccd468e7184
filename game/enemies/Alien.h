#pragma once

// The foot soldier of the invasion: walks a chain of path marks, looks around
// for the squad every 0.4 to 0.6 s, runs to a point from which it can see its
// target and fires short bursts of laser shots. It dies when its energy falls
// below 0 (exactly 0 does not kill it).

#include "Common/Vector2.h"
#include "game/enemies/Enemy.h"
#include "game/sound/SoundHandle.h"
#include "game/world/DamageMonitor.h"

#include <cstdint>

enum class AlienState : std::uint32_t { Idle = 0, Patrolling = 1, Approaching = 2, Shooting = 3, Dead = 4 };

class Alien : public Enemy {
public:
    Alien(Game& game, LevelData::Object const& object);

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Alien; }
    BloodColor getBloodType() const override { return BloodColor::Green; }
    void actorRemoved(Actor* removed) override;

    AlienState getState() const { return state; }
    Actor* getTarget() const { return target; }
    float getSpeed() const { return speed; }
    float getBurstStart() const { return burstStart; }
    std::int32_t getBurstShots() const { return burstShots; }
    std::int32_t getShotsFired() const { return shotsFired; }

private:
    void startPath(PathFrom from) override;
    void startRoaming();
    void lookForEnemies();
    Vector2 getEnemyAttackPosition(Vector2 from, Vector2 target) const;
    void startBurst(float t);
    void approach(float t, float dt);
    void shootBurst(float t);
    void shoot();
    void die();
    void talk();

    DamageMonitor damageMonitor;
    SoundHandle voice;
    AlienState state = AlienState::Idle;
    // The first mark skipped after the agent failed; meeting it again ends the walk.
    Mark* loopMark = nullptr;
    Actor* target = nullptr;
    Vector2 lastTargetPosition;
    float lastReplanTime = 0;
    float lastLookTime = 0;
    float lookInterval = 0;
    float speed = 0;
    float burstStart = -1;
    std::int32_t burstShots = 0;
    std::int32_t shotsFired = 0;
    float animationPhase = 0;
    std::uint32_t debrisCount = 0;
};
