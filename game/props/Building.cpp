#include "game/props/Building.h"

#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/render/Variants.h"
#include "game/strikes/SmokeGenerator.h"
#include "game/weapons/Explosion.h"
#include "game/world/Game.h"

Building::Building(Game& game, LevelData::Object const& object)
    : StaticProp(game, object, BodyMaterial::Building, DrawLayer::Actors),
      energy(object.getFloat(LevelData::PropertyKey::Energy, 0), DamageThreshold) {
    // A building without energy is a ruin from the start.
    if (energy.getValue() == 0)
        explode(false);
}

void Building::explode(bool withBlast) {
    destroyed = true;
    if (withBlast)
        Explosion::setOff(game, body.getPosition(), ExplosionTypeBuilding());
    // The ruin still blocks, and smokes for the rest of the level.
    body.material = BodyMaterial::Obstacle;
    if (withBlast)
        startSmoking();
}

void Building::startSmoking() {
    smoking = true;
    game.addActor(std::make_unique<SmokeGenerator>(game, body.getPosition(), 0.5f, 1.5f));
}

float Building::think() {
    if (!destroyed && !energy.isAlive())
        explode(true);
    // A ruin from the start lights its smoke here, so that loading a level adds
    // only the actors of its objects.
    if (destroyed && !smoking)
        startSmoking();
    return 0;
}

Variant Building::shownVariant() const {
    Variant ruin = variantDestroyed(variant);
    return energy.getValue() <= 0.5f && ruin != 0 ? ruin : variant;
}

void Building::render() {
    renderer.drawVariantSprite(game.view, body.getPosition(), shownVariant(), layer, 1.0f, 1.0f);
}
