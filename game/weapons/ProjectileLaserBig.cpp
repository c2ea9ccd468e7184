/*
 * Flies a rolling ball of dots that either damages what it meets or bursts into ten small lasers.
 * The base think() moves it and calls back into hit() or outOfRangeParticles(), both of which can
 * lead to splash(). The lasers are separate actors that fly on after the ball is removed.
 */
#include "game/weapons/ProjectileLaserBig.h"

#include "Common/Random.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/weapons/ProjectileLaser.h"
#include "game/world/Game.h"

#include <memory>

namespace {

bool bursts(BodyMaterial m) {
    return m == BodyMaterial::Building || m == BodyMaterial::LaserTurret || m == BodyMaterial::Saucer ||
           m == BodyMaterial::Obstacle;
}

}

ProjectileLaserBig::ProjectileLaserBig(Game& game, Actor* shooter, Vector2 from, Vector2 to,
                                       ProjectileProperties properties)
    : Projectile(game, shooter, from, to, properties),
      ball(10, 12.0f),
      lastPosition(from),
      previousPosition(from) {}

float ProjectileLaserBig::think() {
    lastPosition = getPosition();
    Projectile::think();
    // From the second step on, m spans the last two moves, because previousPosition is set to
    // where the ball stood before the latest move.
    Vector2 m = getPosition() - previousPosition;
    // Turning the movement a quarter turn gives a vector at right angles to the flight, scaled to
    // a quarter of its length.
    ball.rotate(Vector2(-m.y, m.x) * 0.25f);
    previousPosition = lastPosition;
    return 0;
}

void ProjectileLaserBig::render() {
    if (done)
        return;
    Vector2 p = getPosition();
    // Only x and y of a dot place its bead; z plays no part in the drawing.
    for (PointBall::Point const& q : ball.points)
        renderer.drawLaserBead(game.view, p + Vector2(q.x, q.y) + Vector2(-12, -12), game.timer.time);
    renderer.drawShadowBlob(game.view, p, renderer.shadowBlobs[11], 155.0f / 255.0f, 1.0f, DrawLayer::Shadows);
}

void ProjectileLaserBig::hit(Body& target, float distance) {
    // A burst skips the base hit(), so the ball itself deals no damage here and leaves no blood;
    // damage can come only from the lasers.
    if (bursts(target.material)) {
        PlaySound(hitSound(target.material), getPosition(), 1.0f);
        splash(getPosition());
        return;
    }
    Projectile::hit(target, distance);
}

void ProjectileLaserBig::outOfRangeParticles(Vector2 p) { splash(p); }

SoundSet ProjectileLaserBig::hitSound(BodyMaterial m) const {
    switch (m) {
    case BodyMaterial::Recruit:
    case BodyMaterial::Creature:
    case BodyMaterial::Building:
    case BodyMaterial::LaserTurret:
    case BodyMaterial::Saucer:
    case BodyMaterial::Barrel:
    case BodyMaterial::Obstacle:
    case BodyMaterial::Vehicle:
        return Sounds::LaserBigHit();
    default:
        return {};
    }
}

SoundSet ProjectileLaserBig::outOfRangeSound() const { return Sounds::LaserBigHit(); }

void ProjectileLaserBig::splash(Vector2 c) {
    // Without the full-range flag each laser ends at its own aim point. That is at most about 166
    // units from its start, so the range of 230 never cuts it short.
    ProjectileProperties laser{0.1f, 230, 400, 0};
    for (int i = 0; i < 10; ++i) {
        // The draws run aim, length, then origin, and reordering them would change the results.
        // With r1 = 1 and length 200, the aim point lies 100 to the right of c.
        float r1 = randomFraction();
        float r2 = randomFraction();
        float length = (randomFraction() * 0.2f + 0.8f) * 200;
        float s1 = randomFraction();
        float s2 = randomFraction();
        Vector2 from = c + Vector2(s1 - 0.5f, s2 - 0.5f) * 35;
        Vector2 to = c + Vector2(r1 - 0.5f, r2 - 0.5f) * length;
        auto shot = std::make_unique<ProjectileLaser>(game, shooter, from, to, laser, BulletHoleType::LaserScorch);
        // The body must enter the map before the move below empties shot.
        shot->place();
        game.addActor(std::move(shot));
    }
}
