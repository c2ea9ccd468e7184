/*
 * Turns the state of recruits, projectiles, ground marks and icons into sprites on the batcher. A
 * drawing operation picks a slice, straight from the renderer's tables or from an animation,
 * builds a transform from the view and a world position, and ends in queue. Nothing is remembered
 * between calls: time, age and frame number come in as arguments, so equal arguments queue equal
 * sprites. The picture tables and the batcher pointer must be filled before the first draw.
 */
#include "game/render/Renderer.h"

#include "Common/SpriteRenderer.h"
#include "game/data/VariantTable.h"
#include "game/effects/DebrisType.h"
#include "game/render/Animations.h"
#include "game/render/DrawLayer.h"
#include "game/render/Variants.h"
#include "game/world/GameGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// The % operator keeps the sign of a, so the second step lifts negative results into range: -1
// with n = 6 gives 5. n must be above zero, which is why callers test for an empty list first.
int positiveMod(int a, int n) { return ((a % n) + n) % n; }

}

// The angle chooses the track and f the frame within it, looping: with 10 frames, f = 23.7 leaves
// 3.7 and shows frame 3. f must not be negative, since a negative remainder has no defined
// conversion to size_t. Returns null when there is nothing to show, so callers test the result.
Animation::Frame const* Renderer::pickFrame(Animation const& a, float angle, float f) const {
    if (a.tracks.empty())
        return nullptr;
    size_t track = 0;
    if (a.directions == 16)
        track = directionIndex16(angle);
    else if (a.directions == 8)
        track = directionIndex8(angle);
    // Covers an animation holding fewer tracks than its direction count promises; any other
    // direction count already stays on track 0.
    if (track >= a.tracks.size())
        track = 0;
    auto const& frames = a.tracks[track].frames;
    if (frames.empty())
        return nullptr;
    size_t frame = size_t(std::fmod(f, float(frames.size())));
    return &frames[std::min(frame, frames.size() - 1)];
}

// The offset is applied after the scale, so it is measured in the slice's own units and shrinks or
// grows with the sprite.
void Renderer::drawStaticSprite(Affine2 const& view, Vector2 p, Slice const* s, Layer l, float scale, float alpha,
                                Vector2 offset) const {
    queue(view.translated(p).scaled(scale).translated(offset), s, white(alpha), l, TopLeft);
}

void Renderer::drawAnimatedSprite(Affine2 const& view, Vector2 p, Animation const& a, float angle, float f, Layer l,
                                  float alpha) const {
    if (Animation::Frame const* frame = pickFrame(a, angle, f))
        drawStaticSprite(view, p, frame->slice, l, a.scale, alpha, {});
}

// v indexes the table unchecked and must be below VariantCount. The variant's own scale multiplies
// the caller's.
void Renderer::drawVariantSprite(Affine2 const& view, Vector2 p, Variant v, Layer l, float scale, float alpha) const {
    Slice const* s = variantSlices[v];
    if (s)
        drawStaticSprite(view, p, s, l, scale * variantScale(v), alpha, {});
}

void Renderer::drawShadowBlob(Affine2 const& view, Vector2 p, ShadowBlob const& b, float alpha, float scale,
                              Layer l) const {
    queue(view.translated(p).scaled(b.scale.x * scale, b.scale.y * scale), b.slice, white(alpha), l, TopLeft);
}

// A frame outside the list holds the nearest end instead of wrapping: frame 9 of 6 shows the last,
// a negative one the first. The kind is not checked and must be below DebrisKindCount.
void Renderer::drawDebris(Affine2 const& view, Vector2 p, DebrisKind k, int frame, float scale, Layer l,
                          float alpha) const {
    DebrisFrames const& set = debris[size_t(k)];
    if (set.frames.empty())
        return;
    int i = std::clamp(frame, 0, int(set.frames.size()) - 1);
    drawStaticSprite(view, p, set.frames[size_t(i)], l, scale * set.scale, alpha, {});
}

// Swimming wins over wading, and a swimmer uses the same animation whether moving or not.
Animation const& Renderer::pickPlayerAnimation(bool wading, bool swimming, bool moving) const {
    if (swimming)
        return Animations::recruitSwim;
    if (wading)
        return moving ? Animations::recruitWade : Animations::recruitWadeStand;
    return moving ? Animations::recruitWalk : Animations::recruitStand;
}

// A still recruit is one fixed picture, so angle and frame are ignored. The shadow is left out in
// water, for still recruits too.
void Renderer::renderRecruit(Affine2 const& view, Recruit const& r) const {
    if (r.still) {
        drawStaticSprite(view, r.position, stillRecruit, DrawLayer::Actors, 0.85f, 1.0f, {});
    } else {
        Animation const& a = pickPlayerAnimation(r.wading, r.swimming, r.moving);
        if (Animation::Frame const* frame = pickFrame(a, r.angle, r.frame))
            queue(view.translated(r.position).scaled(a.scale), frame->slice, white(1), DrawLayer::Actors, TopLeft);
    }
    if (!r.wading && !r.swimming)
        drawShadowBlob(view, r.position, shadowBlobs[0], 1.0f, 1.0f, DrawLayer::Shadows);
}

// The range and null test has to come first because the badge's width is read to centre it. A
// badge 40 wide shifts 20 left and 100 up before scaling; at scale 1 the 0.7 makes that 14 and 70
// world units.
void Renderer::drawRank(Affine2 const& view, Vector2 p, uint8_t rank, float scale) const {
    if (rank >= rankBadges.size() || !rankBadges[rank])
        return;
    Slice const* badge = rankBadges[rank];
    drawStaticSprite(view, p, badge, DrawLayer::RankBadges, scale * 0.7f, 1.0f,
                     Vector2(-float(badge->sourceWidth) / 2, -100));
}

// Variant 0 stands for no icon. The icon bobs between 40 and 44 units above p, one cycle taking
// about 0.42 of time.
void Renderer::drawCarryIcon(Affine2 const& view, Vector2 p, Variant v, float time) const {
    Variant icon = variantCarryIcon(v);
    if (icon == 0 || !variantSlices[icon])
        return;
    drawStaticSprite(view, Vector2(p.x, p.y - 42 + 2 * std::sin(15 * time)), variantSlices[icon], DrawLayer::CarryIcons,
                     1.0f, 1.0f, {});
}

void Renderer::drawWaterSplash(Affine2 const& view, Vector2 p, bool second, float alpha) const {
    drawStaticSprite(view, p, recruitSplash[second ? 1 : 0], DrawLayer::Shadows, second ? 0.9f : 1.0f, alpha, {});
}

void Renderer::drawBullet(Affine2 const& view, Vector2 p, uint8_t type, float time) const {
    if (type == 0) {
        queue(view.translated(p).scaled(0.4f), bullet, white(1), DrawLayer::Projectiles, Centred);
        // Moving before scaling keeps the shadow a full 40 units below the bullet; in the other
        // order the 0.75 would cut it to 30.
        queue(view.translated(p).translated(0, 40).scaled(0.75f), bulletShadow, 0x00ffffffu | (155u << 24),
              DrawLayer::Shadows, Centred);
    } else if (type == 1) {
        drawLaserBead(view, p, time);
        drawShadowBlob(view, p, shadowBlobs[11], 155.0f / 255.0f, 1.0f, DrawLayer::Shadows);
    }
}

// The sine swings the scale between 1 and 2, so the bead pulses without ever vanishing or
// flipping.
void Renderer::drawLaserBead(Affine2 const& view, Vector2 p, float time) const {
    queue(view.translated(p).scaled(0.5f * std::sin(30 * time) + 1.5f), laserShot, white(1), DrawLayer::Projectiles,
          Centred);
}

// Only the angle of direction matters, so it need not have unit length. p is the bead's top-left
// corner, not its middle.
void Renderer::drawFenceBead(Affine2 const& view, Vector2 p, Vector2 direction, float reach) const {
    if (!laserShot)
        return;
    // The bead picture's rays reach this far from its centre.
    constexpr float PictureReach = 31.5f;
    // A reach of 63 gives a stretch of 2, a streak twice the picture's length. At 31.5 or less the
    // bead alone covers the distance and no streak is queued.
    float const stretch = reach / PictureReach;
    if (stretch > 1) {
        // Through the middle of the bead, which is drawn by its top-left corner.
        Vector2 const middle = p + Vector2(0.5f * float(laserShot->sourceWidth), 0.5f * float(laserShot->sourceHeight));
        float const angle = std::atan2(direction.y, direction.x);
        // Rotating before the uneven scale makes the stretch run along the beam and the 0.45 thin
        // it across.
        queue(view.translated(middle).rotatedRad(angle).scaled(stretch, 0.45f), laserShot, white(0.75f),
              DrawLayer::LaserBeads, Centred);
    }
    drawStaticSprite(view, p, laserShot, DrawLayer::LaserBeads, 1.0f, 1.0f, {});
}

void Renderer::drawAcidSpit(Affine2 const& view, Vector2 p) const {
    drawStaticSprite(view, p, acidSpitProjectile, DrawLayer::Projectiles, 0.6f, 1.0f, {});
    drawShadowBlob(view, p, shadowBlobs[11], 155.0f / 255.0f, 1.0f, DrawLayer::Shadows);
}

int Renderer::bulletHoleFrames(uint8_t type) const { return type == 3 ? 6 : 1; }

// Types other than 1, 2 and 3 queue nothing. The puddle's frame wraps by the real length of the
// list, not by the count bulletHoleFrames reports.
void Renderer::drawBulletHole(Affine2 const& view, Vector2 p, uint8_t type, int frame, float alpha) const {
    if (type == 1 || type == 2) {
        drawStaticSprite(view, p, variantSlices[Variants::LaserHole], DrawLayer::GroundMarks,
                         variantScale(Variants::LaserHole), alpha, {});
    } else if (type == 3 && !acidSpitFrames.empty()) {
        drawStaticSprite(view, p, acidSpitFrames[size_t(positiveMod(frame, int(acidSpitFrames.size())))],
                         DrawLayer::GroundMarks, 1.0f, alpha, {});
    }
}

// An arc above zero means in flight: the grenade spins, moves to the projectile layer and is
// lifted by arc times height, so 0.5 of 80 raises it 40. The shadow stays at p and fades with the
// arc, to half strength at 1. On the ground frame 0 is held.
void Renderer::drawGrenade(Affine2 const& view, Vector2 p, float arc, float height, float time) const {
    bool airborne = arc > 0;
    if (!Animations::grenade.tracks.empty() && !Animations::grenade.tracks[0].frames.empty()) {
        auto const& frames = Animations::grenade.tracks[0].frames;
        size_t frame = airborne ? size_t(std::fmod(15 * time, float(frames.size()))) : 0;
        frame = std::min(frame, frames.size() - 1);
        queue(view.translated(p).translated(0, -arc * height), frames[frame].slice, white(1),
              airborne ? DrawLayer::Projectiles : DrawLayer::Actors, Centred);
    }
    drawShadowBlob(view, p, shadowBlobs[10], 1 - arc / 2, 1.0f, DrawLayer::Shadows);
}

void Renderer::drawTombstone(Affine2 const& view, Vector2 p, uint32_t type, float age) const {
    Animation const& a = type == 1 ? Animations::tombstone2 : Animations::tombstone1;
    if (!a.tracks.empty() && !a.tracks[0].frames.empty()) {
        auto const& frames = a.tracks[0].frames;
        // Plays 15 frames a second once and then holds the last; age 0.5 gives 7.5, rounded to
        // frame 8. A negative age is raised to frame 0 before the unsigned conversion.
        size_t frame = std::min(frames.size() - 1, size_t(std::max(0.0f, std::round(15 * age))));
        drawStaticSprite(view, p, frames[frame].slice, DrawLayer::Actors, 1.0f, 1.0f, {});
    }
    drawShadowBlob(view, p, shadowBlobs[9], 1.0f, 1.0f, DrawLayer::Shadows);
}

void Renderer::drawCheckpointMark(Affine2 const& view, Vector2 p, int frame) const {
    if (checkpointFrames.empty())
        return;
    drawStaticSprite(view, p, checkpointFrames[size_t(positiveMod(frame, int(checkpointFrames.size())))],
                     DrawLayer::TeleportsAndCheckpoints, 1.0f, 1.0f, {});
}

uint32_t Renderer::white(float alpha) {
    // Clamping first keeps the byte within 0 to 255, so it cannot spill out of the top byte. The
    // conversion truncates: 0.5 becomes 127.
    float const a = std::clamp(alpha, 0.0f, 1.0f);
    return 0x00ffffffu | (uint32_t(a * 255) << 24);
}

// The null test here is what lets callers pass table entries unchecked. The batcher pointer is not
// tested, so it must be set before a real slice arrives.
void Renderer::queue(Affine2 const& transform, Slice const* slice, uint32_t color, Layer layer, uint8_t anchor) const {
    if (!slice)
        return;
    Sprite sprite;
    sprite.transform = transform;
    sprite.slice = slice;
    sprite.color = color;
    sprite.layer = layer;
    sprite.anchor = anchor;
    sprites->draw(sprite);
}
