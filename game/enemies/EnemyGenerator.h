#pragma once

// Brings enemies into a level while it is played: aliens, brains and robots
// appear in a puff of white smoke at a mark, in waves written in the spawn
// script of its ten patterns. It belongs to another actor, its owner (in the
// levels, a saucer): it runs while the owner lives and removes itself once
// the owner is destroyed or gone, so destroying the saucers ends the waves.
// It has no body of its own and draws nothing.

#include "Common/Vector2.h"
#include "game/enemies/EnemyGeneratorInstruction.h"
#include "game/levels/LevelData.h"
#include "game/world/Actor.h"

#include <array>
#include <cstdint>
#include <vector>

class Game;
class Mark;

class EnemyGenerator : public Actor {
public:
    static constexpr int PatternCount = 10;
    // A script that never waits (for instance a spawn with no spawn point
    // followed by a run back to itself) must not hang the step.
    static constexpr int MaxStatementsPerStep = 64;

    EnemyGenerator(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    float think() override;
    ActorKind kind() const override { return ActorKind::EnemyGenerator; }
    // The owner's body, so that the owner is what the map finds for it.
    Body* getBody() override;
    void actorRemoved(Actor* removed) override;

    void step();
    // Makes one enemy of the class at the spawn point; false when nothing was made.
    bool spawn(Class cls);
    void releaseSmoke(Vector2 p);
    // Moves the generator to the start of a pattern, within the same step.
    void jumpTo(std::int32_t pattern);

    Actor* getOwner() const { return owner; }
    std::int32_t getPattern() const { return pattern; }
    std::int32_t getIndex() const { return index; }
    std::vector<EnemyGeneratorInstruction> const& getPatternStatements(int k) const { return patterns[k]; }

private:
    Game& game;
    std::int32_t ownerId;
    std::int32_t pathMarkId;
    std::int32_t spawnMarkId;
    Actor* owner = nullptr;
    Mark* pathMark = nullptr;
    Mark* spawnMark = nullptr;
    std::array<std::vector<EnemyGeneratorInstruction>, PatternCount> patterns;
    // -1 once finished; outside 0..9 otherwise, halted.
    std::int32_t pattern = 0;
    std::int32_t index = 0;
    std::int32_t repeat = 0;
    float nextTime = 0;
    bool jumped = false;
    float lastSmoke = -1;
};
