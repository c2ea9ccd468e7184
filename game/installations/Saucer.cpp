/*
 * Keeps a saucer standing as a static body until think() finds its energy gone, then swaps it for
 * a Barrier wreck and a smoke generator. The golden flag, read once from the level object, picks
 * the collision boxes, the explosion type, the wreck and the drawn sprite.
 */
#include "game/installations/Saucer.h"

#include "game/data/VariantTable.h"
#include "game/props/Barrier.h"
#include "game/render/Renderer.h"
#include "game/render/Variants.h"
#include "game/strikes/SmokeGenerator.h"
#include "game/weapons/Explosion.h"
#include "game/world/Game.h"

namespace {

// Light hits (bullets, lasers, acid) must not wear a saucer down.
constexpr float SaucerArmour = 0.7f;

} // namespace

Saucer::Saucer(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::Saucer),
      energy(object.getFloat(LevelData::PropertyKey::Energy, 0.0f), SaucerArmour),
      golden(object.getBool(LevelData::PropertyKey::Golden, false)) {
    body.setPosition(object.position);
    for (Box const& box : variantBoxes(golden ? Variants::GoldenSaucer : Variants::Saucer)) {
        body.addBox(box);
    }
}

void Saucer::place() { game.map.addStatic(&body); }

float Saucer::think() {
    // The destroyed flag keeps a further think() from setting off a second blast and wreck.
    if (!energy.isAlive() && !destroyed) {
        explode();
    }
    return 0;
}

void Saucer::explode() {
    destroyed = true;
    const Vector2 p = body.getPosition();
    Explosion::setOff(game, p, ExplosionTypeSaucer(golden));

    auto wreck = std::make_unique<Barrier>(game, p, golden ? Variants::GoldenSaucerWreck : Variants::SaucerWreck);
    wreck->place();
    game.addActor(std::move(wreck));

    game.addActor(std::make_unique<SmokeGenerator>(game, Vector2(p.x, p.y + 40), 0.5f, 1.5f));
    game.map.remove(&body);
    // Removal comes last because the lines above still use this object's body and game reference.
    game.removeActor(this);
}

void Saucer::render() { renderer.drawSaucer(game.view, body.getPosition(), golden, false); }
