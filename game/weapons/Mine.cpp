#include "game/weapons/Mine.h"

#include "Common/Random.h"
#include "game/props/ExplosionSmudge.h"
#include "game/weapons/Explosion.h"
#include "game/world/Game.h"

#include <memory>

Mine::Mine(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::Mine),
      energy(1.0f, 0.0f) {
    body.setPosition(object.position);
    body.addBox(20, 20);
    triggerRadius = 30 - 6 * randomFraction();
    fuse = 0.1f + 0.125f * randomFraction();
}

void Mine::place() { game.map.add(&body); }

void Mine::setOff(float now) {
    // Game time 0 means "not set off"; the clock has always advanced by the first think.
    triggerTime = now;
}

float Mine::think() {
    float now = game.timer.time;
    Vector2 p = body.getPosition();
    if (triggerTime != 0) {
        if (now > triggerTime + fuse) {
            auto explosion = std::make_unique<Explosion>(game, p, ExplosionTypeGrenade());
            explosion->place();
            game.addActor(std::move(explosion));
            ExplosionSmudge::create(game, p, 0.45f, 0.3f);
            game.map.remove(&body);
            game.removeActor(this);
        }
        return 0;
    }
    if (!energy.isAlive()) {
        setOff(now);
        return 0;
    }
    for (Body* b : game.map.getInRadius(p, triggerRadius)) {
        if (!b->owner)
            continue;
        switch (b->owner->kind()) {
        case ActorKind::Recruit:
        case ActorKind::Vehicle:
        case ActorKind::Alien:
        case ActorKind::Brain:
        case ActorKind::FurBall:
        case ActorKind::Robot:
        case ActorKind::Sheep:
            setOff(now);
            return 0;
        default:
            break;
        }
    }
    return 0;
}
