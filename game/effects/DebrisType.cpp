/*
 * Builds the random flight descriptions that each piece of debris copies its path from. Two
 * helpers cover the rows that share a shape, and the robot, saucer and laser turret fill in their
 * own numbers. The order of the assignments is the order of the random draws, so moving a line
 * changes which draw each value gets.
 */
#include "game/effects/DebrisType.h"

#include "Common/Random.h"
#include "game/render/DrawLayer.h"

namespace {

// The common shape of most rows: scale, then arc divisor 1 + u, speed base + 50u,
// lifetime base + u, height base + span·u, flight base + u/5.
DebrisType gibs(DebrisKind kind, float scaleBase, bool scaleRandom, float speedBase, float lifetimeBase,
                float heightBase, float heightSpan, float flightBase, Layer layer) {
    // With every draw at 0.5, the alien row gives scale 0.85, divisor 1.5, speed 275, lifetime
    // 2.5, height 40 and flight 0.8, so the piece lies for 1.7 seconds after landing.
    DebrisType d;
    d.kind = kind;
    // A fixed scale takes no draw, so those rows use five random numbers instead of six.
    d.scale = scaleRandom ? scaleBase + randomFraction() / 5 : scaleBase;
    d.arcDivisor = 1 + randomFraction();
    d.speed = speedBase + 50 * randomFraction();
    d.lifetime = lifetimeBase + randomFraction();
    d.height = heightBase + heightSpan * randomFraction();
    d.flightTime = flightBase + randomFraction() / 5;
    d.landingLayer = layer;
    return d;
}

// Short-lived chunks that often vanish while still in the air.
DebrisType chunks(DebrisKind kind, float scaleBase, Layer layer) {
    DebrisType d;
    d.kind = kind;
    d.scale = scaleBase + randomFraction() / 5;
    d.arcDivisor = 0.35f + 0.5f * randomFraction();
    d.speed = 500 + 50 * randomFraction();
    // A draw of 0.5 gives a lifetime of 0.95, which ends before the 1.2 second flight does.
    d.lifetime = 0.7f + 0.5f * randomFraction();
    d.height = 20;
    d.flightTime = 1.2f;
    d.landingLayer = layer;
    return d;
}

}

DebrisType DebrisAlienGibs() {
    return gibs(DebrisKind::AlienGibs, 0.75f, true, 250, 2, 30, 20, 0.7f, DrawLayer::LandedDebris);
}
DebrisType DebrisBrainGibs() {
    return gibs(DebrisKind::BrainGibs, 0.5f, true, 300, 2, 30, 20, 0.7f, DrawLayer::LandedDebris);
}
DebrisType DebrisSheepGibs() {
    return gibs(DebrisKind::SheepGibs, 0.5f, true, 300, 2, 30, 60, 0.7f, DrawLayer::LandedDebris);
}
DebrisType DebrisCar() { return gibs(DebrisKind::Car, 1.0f, false, 600, 2, 50, 30, 0.7f, DrawLayer::LandedDebris); }
DebrisType DebrisTank() { return gibs(DebrisKind::Tank, 1.0f, false, 400, 3, 50, 30, 0.7f, DrawLayer::LandedDebris); }

// The flight base is twice that of the other gibs rows, so fur stays in the air longer at a low
// speed.
DebrisType DebrisFur() { return gibs(DebrisKind::Fur, 1.0f, false, 200, 2, 50, 30, 1.4f, DrawLayer::LandedDebris); }

DebrisType DebrisRobot() {
    DebrisType d;
    d.kind = DebrisKind::Robot;
    d.scale = 1.0f;
    d.arcDivisor = 1 + randomFraction();
    d.speed = 400 + 50 * randomFraction();
    d.lifetime = 5 + randomFraction();
    d.height = 80 + 20 * randomFraction();
    d.flightTime = 1.0f + 0.5f * randomFraction();
    d.landingLayer = DrawLayer::LandedDebris;
    return d;
}

// The flag changes the kind alone; the numbers are drawn alike for both. Because of the parameter
// this function does not fit DebrisBuilder, so spawnDebris needs a wrapper without arguments.
DebrisType DebrisSaucer(bool golden) {
    DebrisType d;
    d.kind = golden ? DebrisKind::GoldenSaucer : DebrisKind::Saucer;
    d.scale = 0.5f + randomFraction() / 5;
    d.arcDivisor = 1 + randomFraction();
    d.speed = 600 + 50 * randomFraction();
    d.lifetime = 3 + randomFraction();
    d.height = 80 + 60 * randomFraction();
    d.flightTime = 1.0f + randomFraction() / 5;
    d.landingLayer = DrawLayer::Actors;
    return d;
}

DebrisType DebrisLaserTurret() {
    DebrisType d;
    d.kind = DebrisKind::LaserTurret;
    d.scale = 0.6f + randomFraction() / 5;
    d.arcDivisor = 0.35f + randomFraction() / 6;
    d.speed = 500 + 50 * randomFraction();
    // A draw of 0.5 gives 0.95 and the piece goes in the air; a draw of 0.8 gives 1.1 and it lies
    // for 0.1 seconds after its flight.
    d.lifetime = 0.7f + 0.5f * randomFraction();
    d.height = 15;
    d.flightTime = 1.0f;
    d.landingLayer = DrawLayer::Actors;
    return d;
}

DebrisType DebrisBuilding() { return chunks(DebrisKind::Building, 0.8f, DrawLayer::Actors); }
DebrisType DebrisGroundClods(Material ground) {
    // Any material other than snow or sand ends up as grass clods.
    DebrisKind kind = ground == Material::Snow   ? DebrisKind::SnowClods
                      : ground == Material::Sand ? DebrisKind::SandClods
                                                 : DebrisKind::GrassClods;
    return chunks(kind, 0.8f, DrawLayer::LandedDebris);
}
DebrisType DebrisWater() { return chunks(DebrisKind::WaterDebris, 0.8f, DrawLayer::LandedDebris); }
