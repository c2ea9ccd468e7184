/*
 * Fills a body with collision boxes and a blocking check with materials; each function only adds,
 * so calls can be combined on one check.
 */
#include "game/enemies/EnemyBody.h"

#include "game/render/Variants.h"
#include "game/world/Body.h"
#include "game/world/MapBlockingCheck.h"

#include <vector>

void addVariantBoxes(Body& body, Variant variant, float fallbackSize) {
    std::vector<Box> const& boxes = variantBoxes(variant);
    // The fallback replaces missing boxes and is never added to existing ones.
    if (boxes.empty()) {
        body.addBox(fallbackSize, fallbackSize);
        return;
    }
    for (Box const& box : boxes) {
        body.addBox(box);
    }
}

void addSolidBlocking(MapBlockingCheck& check) {
    for (BodyMaterial m : {BodyMaterial::Building, BodyMaterial::LaserTurret, BodyMaterial::Vehicle,
                           BodyMaterial::Obstacle, BodyMaterial::Barrel, BodyMaterial::Saucer, BodyMaterial::Border}) {
        check.addBlockingMaterial(m);
    }
}

// Builds on the solid list, so a material added there stops walkers too.
void addWalkingBlocking(MapBlockingCheck& check) {
    addSolidBlocking(check);
    check.addBlockingMaterial(BodyMaterial::DeepWater);
    check.addBlockingMaterial(BodyMaterial::ShallowWater);
}

// Leaves out vehicles, the border and water, which an enemy can see past.
void addSightBlocking(MapBlockingCheck& check) {
    for (BodyMaterial m : {BodyMaterial::Building, BodyMaterial::Obstacle, BodyMaterial::Barrel, BodyMaterial::Saucer,
                           BodyMaterial::LaserTurret}) {
        check.addBlockingMaterial(m);
    }
}
