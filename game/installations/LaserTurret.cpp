/*
 * Runs a fence post from loading to wreck. The constructor reads partner ids, link() later turns
 * them into actor pointers and lays out the beads, and think() then moves the beads and deals the
 * beam damage for as long as the post has energy. The active flags tie this together: link() sets
 * them, a dead or removed partner or the post's own explosion clears them, and both updating and
 * drawing skip a beam whose flag is 0. A beam belongs to the turret that names the partner, so two
 * turrets naming each other run two beams over one line.
 */
#include "game/installations/LaserTurret.h"

#include "Common/Random.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/strikes/SmokeGenerator.h"
#include "game/weapons/Explosion.h"
#include "game/world/Game.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float TurretArmour = 0.7f;
// After a hit the beads jump about for a moment.
constexpr float HitFlicker = 0.2f;

bool isBeamVictim(ActorKind k) { return k == ActorKind::Recruit || k == ActorKind::Vehicle || k == ActorKind::Sheep; }

} // namespace

void LaserTurret::Connection::reset(Vector2 a, Vector2 b, int n) {
    from = a;
    to = b;
    lastHit = 0;
    beads.clear();
    const Vector2 d = b - a;
    float const length = std::sqrt(d.lengthSquared());
    // Two posts on the same spot have length 0. Dividing by it would put NaN into every bead, so
    // the zero vector is kept and the beads rest at the base.
    const Vector2 unit = length > 0 ? d / length : d;
    for (int i = 0; i < n; ++i) {
        // The beads of a beam differ only in their random phase; with a shared phase they would
        // all sit on one point.
        beads.push_back({a, unit, length, randomFraction(), a});
    }
}

void LaserTurret::Connection::update(Game& game) {
    float const now = game.timer.time;
    float t = now;
    // Without the test for 0, a beam that was never hit would flicker while game time is still
    // below 0.2.
    if (lastHit != 0 && now < lastHit + HitFlicker) {
        t = randomFraction() * 140.0f;
    }
    for (Bead& bead : beads) {
        // Maps the sine from -1..1 to 0..length: on a beam of length 200 a sine of 0.5 gives 1.5 *
        // 0.5 * 200 = 150.
        float const d = (std::sin(bead.phase * 100.0f + t) + 1.0f) * 0.5f * bead.length;
        bead.position = bead.base + bead.direction * d;
    }
    bool hit = false;
    for (Body* b : game.map.getOnLine(from, to)) {
        Actor* owner = b->owner;
        if (!owner || !isBeamVictim(owner->kind())) {
            continue;
        }
        Energy* e = owner->getEnergy();
        // A dead victim still lying on the line takes no damage and does not make the beam
        // flicker.
        if (e && e->isAlive()) {
            e->damage(BeamDamage);
            hit = true;
        }
    }
    if (hit) {
        lastHit = now;
    }
}

LaserTurret::LaserTurret(Game& game, LevelData::Object const& object)
    : game(game),
      body(this, BodyMaterial::LaserTurret),
      energy(object.getFloat(LevelData::PropertyKey::Energy, 0.0f), TurretArmour) {
    body.setPosition(object.position);
    body.addBox(-26, 0, 50, 50);
    for (int i = 0; i < Connections; ++i) {
        // The four connection keys are numbered 25 to 28 without a gap, so slot i reads key 25 +
        // i. A missing property gives 0, which link() takes as no partner.
        connectionIds[i] =
            object.getInt(LevelData::PropertyKey(std::uint32_t(LevelData::PropertyKey::Connection1) + i), 0);
    }
}

void LaserTurret::place() { game.map.addStatic(&body); }

void LaserTurret::link(ActorIdMap const& byId) {
    for (int i = 0; i < Connections; ++i) {
        connected[i] = nullptr;
        active[i] = 0;
        Actor* other = connectionIds[i] != 0 ? findLinked(byId, connectionIds[i]) : nullptr;
        if (other && other->kind() == ActorKind::LaserTurret) {
            connected[i] = other;
            active[i] = 1;
            // The end points are copied once, so both posts must already have their positions when
            // link() runs.
            connections[i].reset(body.getPosition(), other->getBody()->getPosition(), Beads);
        }
    }
}

void LaserTurret::updateConnections() {
    for (int i = 0; i < Connections; ++i) {
        if (!active[i]) {
            continue;
        }
        // link() accepts only laser turrets, and their getEnergy() returns the address of a
        // member, so it needs no null test here. The cleared flag stays 0 until link() runs again.
        if (!connected[i] || !connected[i]->getEnergy()->isAlive()) {
            active[i] = 0;
            continue;
        }
        connections[i].update(game);
    }
}

float LaserTurret::think() {
    const Vector2 p = body.getPosition();
    if (!energy.isAlive()) {
        if (!exploded) {
            explode();
        }
    } else {
        updateConnections();
        bool anyActive = false;
        for (std::uint8_t a : active) {
            anyActive = anyActive || a;
        }
        if (!anyActive) {
            hum.stop();
        } else if (!hum.playing()) {
            // Started only when no hum is playing, otherwise each think would start another
            // looping sound.
            hum = StartSound(Sounds::LaserTurretHum(), true, p, 1.0f);
        }
    }
    MoveSound(hum, p, 1.0f);
    return 0;
}

// Turns the post into its wreck in place. The body is not removed, only its material changes, and
// the actor stays to draw the wreck sprite.
void LaserTurret::explode() {
    exploded = true;
    hum.stop();
    const Vector2 p = body.getPosition();
    Explosion::setOff(game, p, ExplosionTypeLaserTurret());
    body.material = BodyMaterial::Obstacle;
    game.addActor(std::make_unique<SmokeGenerator>(game, p, 2.0f, 3.0f));
    // This drops only the beams stored here. Turrets that aim a beam at this one drop it
    // themselves when updateConnections() finds its energy gone.
    active.fill(0);
}

// Clears the raw pointers to an actor that leaves the game, so updateConnections() does not follow
// them. The loop has no early exit because several slots may name the same partner.
void LaserTurret::actorRemoved(Actor* removed) {
    for (int i = 0; i < Connections; ++i) {
        if (connected[i] == removed) {
            connected[i] = nullptr;
            active[i] = 0;
        }
    }
}

void LaserTurret::render() {
    const Vector2 p = body.getPosition();
    renderer.drawStaticSprite(game.view, p, renderer.laserTurret[energy.isAlive() ? 0 : 1], DrawLayer::Actors, 1.0f,
                              1.0f, {});
    for (int i = 0; i < Connections; ++i) {
        if (!active[i]) {
            continue;
        }
        for (Connection::Bead const& bead : connections[i].beads) {
            // Streaks stop at the posts; near the middle a sixth of the beam
            // lets sixteen beads cover it.
            float const along = (bead.position - bead.base).dot(bead.direction);
            // On a beam of length 120 the limit is 20: a bead 5 from the start reaches 5, one at
            // the middle reaches 20.
            float const reach = std::min({bead.length / 6, along, bead.length - along});
            renderer.drawShadowBlob(game.view, bead.position, renderer.shadowBlobs[11], 1.0f, 1.0f, DrawLayer::Shadows);
            renderer.drawFenceBead(game.view, bead.position, bead.direction, reach);
        }
    }
}
