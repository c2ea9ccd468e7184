/*
 * Plays spawn scripts step by step. The constructor parses the patterns, link turns their ids into
 * pointers, and each think runs statements until one waits, the script ends or the step's budget
 * is spent. Statements act back on the generator through spawn and jumpTo, which is why step keeps
 * track of jumps. Every pointer to another actor or trigger is cleared in actorRemoved.
 */
#include "game/enemies/EnemyGenerator.h"

#include "Common/Random.h"
#include "game/effects/FXList.h"
#include "game/enemies/Alien.h"
#include "game/enemies/Brain.h"
#include "game/enemies/EnemyGeneratorPattern.h"
#include "game/enemies/Robot.h"
#include "game/squad/Mark.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"

#include <cmath>
#include <memory>

namespace {

// The ring of smoke around a new enemy: eight directions, in this order.
constexpr Vector2 SmokeDirections[8] = {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}};
constexpr float SmokeRingRadius = 20.0f;
constexpr float SmokeRingInterval = 2.0f;

// The path is handed over after construction, since setPathMark calls a virtual method of the
// finished enemy. A null mark is passed on as well.
template <class Kind>
std::unique_ptr<Actor> makeEnemy(Game& game, LevelData::Object const& object, Mark* pathMark) {
    auto enemy = std::make_unique<Kind>(game, object);
    enemy->place();
    enemy->setPathMark(pathMark);
    return enemy;
}

} // namespace

EnemyGenerator::EnemyGenerator(Game& game, LevelData::Object const& object)
    : game(game),
      ownerId(object.getInt(LevelData::PropertyKey::Owner, 0)),
      pathMarkId(object.getInt(LevelData::PropertyKey::GeneratorPath, 0)),
      spawnMarkId(object.getInt(LevelData::PropertyKey::SpawnMark, 0)) {
    for (int k = 0; k < PatternCount; ++k) {
        // Relies on the ten pattern keys having consecutive values from Pattern0 on.
        auto const key = LevelData::PropertyKey(std::uint32_t(LevelData::PropertyKey::Pattern0) + std::uint32_t(k));
        LevelData::Property const* property = object.find(key);
        patterns[k] = ParseEnemyGeneratorPattern(property ? property->value : std::string_view());
    }
}

void EnemyGenerator::link(ActorIdMap const& byId) {
    owner = findLinked(byId, ownerId);
    pathMark = asMark(findLinked(byId, pathMarkId));
    spawnMark = asMark(findLinked(byId, spawnMarkId));
    for (auto& statements : patterns) {
        for (EnemyGeneratorInstruction& s : statements) {
            if (s.op == EnemyGeneratorInstruction::WaitTrigger) {
                Actor* a = findLinked(byId, s.triggerId);
                // An id that finds no actor leaves the statement with a null trigger.
                s.trigger = a ? a->getTrigger() : nullptr;
            }
        }
    }
}

Body* EnemyGenerator::getBody() { return owner ? owner->getBody() : nullptr; }

float EnemyGenerator::think() {
    // Without an owner nothing can end the waves and "Destroy all saucers"
    // could never hold, so a generator whose owner is gone goes too. It lets
    // go of the owner first: the owner takes its own body off the map.
    Energy* ownerEnergy = owner ? owner->getEnergy() : nullptr;
    // An owner without energy counts as alive for as long as it exists.
    if (!owner || (ownerEnergy && !ownerEnergy->isAlive())) {
        owner = nullptr;
        game.removeActor(this);
        return -1;
    }
    step();
    return 0;
}

// A statement returns -1 when it is done, or the seconds to wait before it runs again with repeat
// one higher. Returning 0.5 at time 10 runs it again in the first step after 10.5.
void EnemyGenerator::step() {
    float const t = game.timer.time;
    for (int budget = MaxStatementsPerStep; budget > 0 && pattern != -1; --budget) {
        // The comparison is strict, so a wait of 0 still ends this step, and nothing runs while
        // the clock is at 0.
        if (pattern < 0 || pattern >= PatternCount || t <= nextTime) {
            return;
        }
        std::vector<EnemyGeneratorInstruction> const& statements = patterns[pattern];
        if (index < 0 || std::size_t(index) >= statements.size()) {
            pattern = -1;
            return;
        }
        // A copy: a run statement may move the generator while it runs.
        const EnemyGeneratorInstruction statement = statements[std::size_t(index)];
        float const r = statement.run(game, *this, repeat);
        if (r != -1.0f) {
            nextTime = t + r;
            // After a jump, index already points at the first statement of the new pattern;
            // raising it would skip that one.
            ++repeat;
        } else if (!jumped) {
            ++index;
            repeat = 0;
        }
        jumped = false;
    }
}

void EnemyGenerator::jumpTo(std::int32_t target) {
    pattern = target;
    index = 0;
    repeat = 0;
    // Cancels any wait, so the new pattern can start within the same step.
    nextTime = 0;
    jumped = true;
}

bool EnemyGenerator::spawn(Class cls) {
    // Without a spawn mark, enemies appear at the first mark of their path.
    Mark* point = spawnMark ? spawnMark : pathMark;
    if (!point) {
        return false;
    }
    const Vector2 p = point->getPosition();
    const LevelData::Object object{cls, 0, p, 0, 0, {}};
    std::unique_ptr<Actor> enemy;
    switch (cls) {
    case Class::Alien:
        enemy = makeEnemy<Alien>(game, object, pathMark);
        break;
    case Class::Robot:
        enemy = makeEnemy<Robot>(game, object, pathMark);
        break;
    case Class::Brain:
        enemy = makeEnemy<Brain>(game, object, pathMark);
        break;
    default:
        return false;
    }
    float const t = game.timer.time;
    // At most one puff in 2 s, however many enemies come: spawns at 10, 11 and 12.5 s smoke at 10
    // and 12.5. The value -1 means no puff yet.
    if (lastSmoke == -1 || t > lastSmoke + SmokeRingInterval) {
        releaseSmoke(p);
        lastSmoke = t;
    }
    game.addActor(std::move(enemy));
    return true;
}

void EnemyGenerator::releaseSmoke(Vector2 p) {
    float const t = game.timer.time;
    for (Vector2 d : SmokeDirections) {
        // Each direction is drawn separately, so about 6 of the 8 clouds appear on average.
        if (randomFraction() < 0.75f) {
            // Diagonals are longer than 1 and are scaled down, so (1, 1) lands about 14.1 units
            // along each axis, 20 from the centre.
            const Vector2 unit = d / std::sqrt(d.lengthSquared());
            game.fx->smokeWhite(t, p + unit * SmokeRingRadius);
        }
    }
}

// Losing the owner makes the next think remove the generator; losing a mark only changes where
// enemies appear or walk.
void EnemyGenerator::actorRemoved(Actor* removed) {
    if (removed == owner) {
        owner = nullptr;
    }
    if (removed == pathMark) {
        pathMark = nullptr;
    }
    if (removed == spawnMark) {
        spawnMark = nullptr;
    }
    // Several statements in several patterns may wait for the same trigger, so the search does not
    // stop at the first match.
    if (Trigger* trigger = removed->getTrigger()) {
        for (auto& statements : patterns) {
            for (EnemyGeneratorInstruction& s : statements) {
                if (s.trigger == trigger) {
                    s.trigger = nullptr;
                }
            }
        }
    }
}
