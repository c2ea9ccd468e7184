/*
 * Runs a bombing wave in three stages. The constructor collects target ids, link turns them into
 * marks and gives each horizontal band holding a mark one plane, and think waits for the trigger
 * and then moves the sweep line. Bombs depend on the line alone, while the planes are derived from
 * it for drawing. The start time doubles as the started flag, with 0 meaning not started.
 */
#include "game/strikes/AirStrike.h"

#include "Common/Random.h"
#include "game/render/Renderer.h"
#include "game/strikes/FallingBomb.h"
#include "game/triggers/Trigger.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/world/Body.h"
#include "game/world/Game.h"

#include <algorithm>
#include <cstdint>

AirStrike::AirStrike(Game& game, LevelData::Object const& object)
    : game(game),
      triggerId(object.getInt(LevelData::PropertyKey::Trigger, 0)) {
    // Walks the keys by number, so Target1 to Target10 must stay consecutive in the enumeration.
    for (std::uint32_t key = std::uint32_t(LevelData::PropertyKey::Target1);
         key <= std::uint32_t(LevelData::PropertyKey::Target10); ++key) {
        int const id = object.getInt(LevelData::PropertyKey(key), 0);
        if (id > 0) {
            targetIds.push_back(id);
        }
    }
}

void AirStrike::link(ActorIdMap const& byId) {
    Actor* triggerActor = findLinked(byId, triggerId);
    trigger = triggerActor ? triggerActor->getTrigger() : nullptr;
    for (int id : targetIds) {
        Actor* target = findLinked(byId, id);
        // Only marks with a body are kept, because think and the band test read the body's
        // position without a further check.
        if (target && target->kind() == ActorKind::Mark && target->getBody()) {
            targets.push_back(target);
        }
    }
    targetIds.clear();

    float const height = game.map.levelSize.y;
    for (float y0 = 0; y0 < height; y0 += BandHeight) {
        bool const hasTarget = std::any_of(targets.begin(), targets.end(), [&](Actor* t) {
            const float y = t->getBody()->getPosition().y;
            // The band is half open: a mark at y = 200 belongs to the second band alone and does
            // not bring two planes.
            return y >= y0 && y < y0 + BandHeight;
        });
        if (!hasTarget) {
            continue;
        }
        // Fixed but uneven speeds, so that the planes of one wave do not fly abreast.
        const std::uint32_t i = std::uint32_t(planes.size());
        // The plane's index fixes its speed factor: plane 0 gets 0.95 + 3/15 = 1.15, plane 1 gets
        // 0.95 + 4/15, about 1.22, and plane 2 gets 0.95 + 7/15, about 1.42.
        float const speed = 0.95f + float((i * i + 123u) % 15u) / 15.0f;
        planes.push_back({y0 + BandHeight / 2, 2.0f + randomFraction(), speed, 0.0f});
    }
}

void AirStrike::startNow() {
    if (startTime == 0)
        startTime = game.timer.time;
}

float AirStrike::think() {
    float const now = game.timer.time;
    if (startTime == 0) {
        if (!trigger || !game.evaluator->eval(trigger)) {
            return 0;
        }
        startTime = now;
    }
    if (finished) {
        game.removeActor(this);
        return -1;
    }
    // The line starts 250 units left of the level and reaches x = 0 after 1.25 s.
    float const sweep = (now - startTime) * SweepSpeed - SweepLead;
    std::vector<Actor*> waiting;
    for (Actor* target : targets) {
        const Vector2 p = target->getBody()->getPosition();
        if (p.x < sweep) {
            game.addActor(std::make_unique<FallingBomb>(game, p));
        } else {
            waiting.push_back(target);
        }
    }
    // Keeping only the marks still ahead of the line ensures that each is bombed once.
    targets = std::move(waiting);
    for (Plane& plane : planes) {
        // A plane of speed 1.15 starts at -287.5, yet all of them cross x = 0 together, when the
        // sweep is 0.
        plane.x = plane.speed * sweep;
    }
    // On a level 2000 wide this holds once 12.5 s have passed; the next think then removes the
    // strike.
    if (sweep > game.map.levelSize.x + SweepLead) {
        finished = true;
    }
    return 0;
}

void AirStrike::actorRemoved(Actor* removed) {
    if (trigger && removed->getTrigger() == trigger) {
        trigger = nullptr;
    }
    auto const found = std::find(targets.begin(), targets.end(), removed);
    if (found != targets.end()) {
        targets.erase(found);
    }
}

void AirStrike::render() {
    if (!hasStarted() || finished) {
        return;
    }
    // Planes faster than the sweep run ahead of the line that drops the bombs.
    for (Plane const& plane : planes) {
        renderer.drawPlaneShadow(game.view, {plane.x, plane.y}, plane.scale);
    }
}
