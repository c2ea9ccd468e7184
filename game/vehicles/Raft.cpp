/*
 * Turns the raft's last displacement, the pushes collected since then and the river currents into
 * one velocity, which a sliding path agent gets as a speed and a distant goal. Currents act only
 * after link has gathered the rivers. After its own move the raft shifts each registered passenger
 * by the same displacement.
 */
#include "game/vehicles/Raft.h"

#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/vehicles/River.h"
#include "game/world/Game.h"
#include "game/world/MotionModelLinear.h"
#include "game/world/PathFindingAgentSliding.h"

#include <algorithm>
#include <cmath>

Raft::Raft(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::Raft, std::make_unique<MotionModelLinear>(object.position, TopSpeed)),
      blockingCheck(&game.map) {
    body.addBox(-45, -12, 95, 85);
    for (BodyMaterial m : {BodyMaterial::Obstacle, BodyMaterial::Barrel, BodyMaterial::Building,
                           BodyMaterial::LaserTurret, BodyMaterial::Saucer, BodyMaterial::Border, BodyMaterial::Land})
        blockingCheck.addBlockingMaterial(m);
    tracker.body = &body;
    tracker.previous = object.position;
    tracker.current = object.position;
    agent = std::make_unique<PathFindingAgentSliding>(&body, &blockingCheck);
    agent->stop();
    agent->setGoal(object.position);
}

void Raft::place() { game.map.add(&body); }

void Raft::link(ActorIdMap const& byId) {
    rivers.clear();
    for (auto const& [id, a] : byId)
        if (a && a->kind() == ActorKind::River)
            rivers.push_back(static_cast<River*>(a));
}

float Raft::think() {
    float dt = game.timer.stepLength();
    tracker.current = body.getPosition();
    Vector2 p = body.getMotion().getPosition();

    Vector2 push;
    for (Vector2 i : impulses)
        push = push + i;
    push = push * 0.125f;
    Vector2 stream;
    for (River* r : rivers)
        stream = stream + r->getStreamVector(p);

    // The old velocity is the distance really covered in the last step, so a raft held by land
    // loses its speed. With a step of 0.02 s, a current of 50 adds 50 * 0.125 * 0.02 = 0.125 units
    // per second, while a push of 80 adds 10 at once.
    Vector2 v = (tracker.current - tracker.previous) / dt + push + stream * (0.125f * dt);
    float l = std::sqrt(v.lengthSquared());
    // The division makes the glide fade: 50 becomes about 49.6 in one step.
    body.getMotion().setSpeed(std::min(TopSpeed, l) / 1.008f);
    agent->setGoal(l > 0 ? p + v * (1000 / l) : p);
    impulses.clear();
    agent->move(dt);

    tracker.previous = tracker.current;
    tracker.externalOffset = {};

    // The tracker's previous position is now the start of this step, so delta holds this move
    // alone.
    Vector2 delta = body.getPosition() - tracker.previous;
    for (Actor* a : passengers) {
        if (Body* b = a->getBody())
            b->setPosition(b->getPosition() + delta);
        if (MovementTracker* m = a->getMovementTracker())
            m->externalOffset = m->externalOffset + delta;
    }
    return 0;
}

void Raft::render() {
    renderer.drawStaticSprite(game.view, body.getPosition(), renderer.raft, DrawLayer::Rafts, 1.0f, 1.0f, {});
}

// A second entry would carry the passenger twice per step, so a repeated call changes nothing.
void Raft::addPassenger(Actor* passenger) {
    if (std::find(passengers.begin(), passengers.end(), passenger) == passengers.end())
        passengers.push_back(passenger);
}

void Raft::removePassenger(Actor* passenger) {
    auto it = std::find(passengers.begin(), passengers.end(), passenger);
    if (it != passengers.end())
        passengers.erase(it);
}

void Raft::actorRemoved(Actor* a) {
    removePassenger(a);
    std::erase_if(rivers, [a](River* r) { return static_cast<Actor*>(r) == a; });
}
