#pragma once

// The heavy enemy: a slow walking machine that pauses briefly at each mark
// of its path, hums while it stands and clanks while it walks. It attacks a
// close target with a sonic boom and a far one with a big laser ball, each
// aimed once when the attack is decided; it keeps no pointer to its target.
// Light hits do not hurt it.

#include "Common/Vector2.h"
#include "game/enemies/Enemy.h"
#include "game/sound/SoundHandle.h"
#include "game/sound/SoundSet.h"

#include <cstdint>

enum class RobotState : std::uint32_t { Idle = 0, Walking = 1, Pausing = 2, SonicAttack = 3, LaserAttack = 4 };

class Robot : public Enemy {
public:
    Robot(Game& game, LevelData::Object const& object);

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Robot; }

    RobotState getState() const { return state; }
    float getAttackStart() const { return attackStart; }
    float getCheckInterval() const { return checkInterval; }
    float getLastTargetCheck() const { return lastTargetCheck; }
    float getFacing() const { return facing; }

    static constexpr float SonicRange = 150.0f;
    static constexpr float SightRange = 900.0f;

private:
    void startPath(PathFrom from) override;
    void findTarget(float t);
    void attack(float t, float delay, float recovery);
    void updateVoice();
    void die();

    RobotState state = RobotState::Idle;
    SoundHandle voice;
    // The set that voice plays; empty for none.
    SoundSet voiceSet{};
    RobotState stateBeforeAttack = RobotState::Idle;
    float lastTargetCheck = 0;
    float checkInterval = 2.0f;
    float attackStart = 0;
    float arrivalTime = 0;
    bool fired = false;
    Vector2 fireFrom;
    Vector2 fireTo;
    float facing = 0;
    float animationPhase = 0;
};
