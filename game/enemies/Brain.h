#pragma once

// A floating, acid-spitting enemy that moves in loose swarms. It plans no
// routes: every few tenths of a second it steers toward its goal (its next
// path mark, or a point 80 units short of its target), pushed apart from the
// brains close to it, and flies at the length of that steer, capped by its
// top speed. Close to a target it now and then spits acid.

#include "Common/Vector2.h"
#include "game/enemies/Enemy.h"
#include "game/sound/SoundHandle.h"
#include "game/world/DamageMonitor.h"

#include <cstdint>
#include <vector>

enum class BrainState : std::uint32_t { Idle = 0, Patrolling = 1, Attacking = 2, Spitting = 3, Dead = 4 };

class Brain : public Enemy {
public:
    Brain(Game& game, LevelData::Object const& object);

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Brain; }
    BloodColor getBloodType() const override { return BloodColor::Pink; }
    void actorRemoved(Actor* removed) override;

    BrainState getState() const { return state; }
    Actor* getTarget() const { return target; }
    Vector2 getSteer() const { return steer; }
    std::vector<Actor*> const& getNeighbours() const { return neighbours; }
    // The drawing scale, shrunk for a moment after a hit.
    float flinchScale(float t) const;

    static constexpr float Standoff = 80.0f;
    static constexpr float SpitReach = 130.0f;
    static constexpr float MarkReach = 30.0f;

private:
    void startPath(PathFrom from) override;
    void fallBack();
    void searchForNeighbors();
    Vector2 getCombinedNeighborForce() const;
    void shoot();
    void die();
    void talk();

    DamageMonitor damageMonitor;
    SoundHandle voice;
    BrainState state = BrainState::Idle;
    Actor* target = nullptr;
    std::vector<Actor*> neighbours;
    Vector2 steer;
    bool steerValid = false;
    float maxSpeed = 0;
    float lookInterval = 0;
    float neighbourInterval = 0;
    float lastLookTime = 0;
    float lastNeighbourSearch = 0;
    float lastSteerTime = 0;
    float spitStart = -1;
    bool spat = false;
    std::uint32_t debrisCount = 0;
    float bobPhase = 0;
    float bobAmplitude = 0;
    float bobFrequency = 0;
};
