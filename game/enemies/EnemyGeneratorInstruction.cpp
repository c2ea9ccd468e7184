/*
 * Runs one script statement as a series of short calls, each returning the wait before the next.
 * The statement is const, so its progress lives in repeat and in the state of the game. Limit and
 * WaitTrigger ignore repeat and poll until their condition holds.
 */
#include "game/enemies/EnemyGeneratorInstruction.h"

#include "game/enemies/EnemyGenerator.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/world/Game.h"

namespace {

// The kind a limit counts for an enemy class; None counts nothing.
ActorKind limitedKind(Class cls) {
    switch (cls) {
    case Class::Alien:
        return ActorKind::Alien;
    case Class::Brain:
        return ActorKind::Brain;
    case Class::Robot:
        return ActorKind::Robot;
    default:
        return ActorKind::None;
    }
}

constexpr float LimitRecount = 4.0f;
constexpr float TriggerPoll = 0.5f;

} // namespace

float EnemyGeneratorInstruction::run(Game& game, EnemyGenerator& generator, std::int32_t repeat) const {
    switch (op) {
    case Spawn:
        // With count 3 and interval 2, repeats 0 and 1 return 2 and repeat 2 returns -1, so no
        // wait follows the last enemy. A failed spawn ends the statement early.
        if (count <= repeat || !generator.spawn(cls)) {
            return -1;
        }
        return repeat + 1 == count ? -1 : interval;
    case Delay:
        return repeat == 0 ? delay : -1;
    case Limit: {
        const ActorKind k = limitedKind(cls);
        std::int32_t n = 0;
        if (k != ActorKind::None) {
            for (auto const& actor : game.actors) {
                n += actor->kind() == k ? 1 : 0;
            }
        }
        // Equality still waits: with limit 3, three actors of the kind hold the script and two let
        // it pass.
        return n < limit ? -1 : LimitRecount;
    }
    case WaitTrigger:
        return trigger && game.evaluator->eval(trigger) ? -1 : TriggerPoll;
    case Run:
        generator.jumpTo(runPattern);
        return -1;
    }
    return -1;
}
