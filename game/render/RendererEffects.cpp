/*
 * Draws the world's short-lived effects as pure functions of their age. renderFX works out each
 * record's age and life and hands them to the one function for its kind, which feeds them through
 * the easing curves to get position, scale and alpha, then queues a sprite. No random numbers or
 * stored state are used: variety comes from the fractions of the effect's position and from its
 * start time, so an effect looks the same way from one draw to the next. Records are only read
 * here, never removed.
 */
#include "game/render/Renderer.h"

#include "Common/SpriteRenderer.h"
#include "game/effects/FX.h"
#include "game/render/DrawLayer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Keeps the sign: 2.25 gives 0.25 but -2.25 gives -0.25, so results spread over -1 to 1 when
// coordinates can be negative.
double frac(double v) { return v - std::trunc(v); }

// The easing curves of the effects; t into the curve, start b, change c, length d.
double inOutQuad(double t, double b, double c, double d) {
    // Both halves meet at b + c / 2 and the second ends at b + c. Past d the curve turns back,
    // reaching b + c / 2 again at 1.5 d, so callers must stop using it once t reaches d.
    double x = t / (d / 2);
    if (x < 1)
        return b + c / 2 * x * x;
    return b - c / 2 * ((x - 1) * (x - 3) - 1);
}

double inOutCubic(double t, double b, double c, double d) {
    double x = t / (d / 2);
    if (x < 1)
        return b + c / 2 * x * x * x;
    double y = x - 2;
    return b + c / 2 * (y * y * y + 2);
}

// Very quick at first: at half of d it has covered about 97% of the change. The formula would stop
// just short at d, so the end value is returned outright.
double outExpo(double t, double b, double c, double d) {
    return t < d ? b + c * (1 - std::pow(2.0, -10 * t / d)) : b + c;
}

// Four parabolas that touch b + c at about 0.36, 0.73, 0.91 and 1 of d. Between touches the value
// falls back to 0.75, 0.94 and 0.98 of the change.
double outBounce(double t, double b, double c, double d) {
    if (t >= d)
        return b + c;
    double x = t / d;
    if (x < 1 / 2.75)
        return b + c * 7.5625 * x * x;
    if (x < 2 / 2.75) {
        x -= 1.5 / 2.75;
        return b + c * (7.5625 * x * x + 0.75);
    }
    if (x < 2.5 / 2.75) {
        x -= 2.25 / 2.75;
        return b + c * (7.5625 * x * x + 0.9375);
    }
    x -= 2.625 / 2.75;
    return b + c * (7.5625 * x * x + 0.984375);
}

// A fade-out over the last `length` seconds of a life: 1 before, 0 after.
double fadeOut(double age, double life, double length) {
    // With life 3 and length 0.5 the fade starts at age 2.5 and is at one half at 2.75. A length
    // greater than the life means the effect starts partly faded.
    double t = std::max(0.0, age - (life - length));
    return t < length ? inOutQuad(t, 1, -1, length) : 0;
}

// Red sits in the low byte and the alpha byte is left zero, so a tint is invisible until withAlpha
// or withAlphaByte fills it in.
uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

uint32_t withAlphaByte(uint32_t color, double alphaByte) {
    return (color & 0x00ffffffu) | (uint32_t(std::clamp(alphaByte, 0.0, 255.0)) << 24);
}

uint32_t withAlpha(uint32_t color, double alpha) { return withAlphaByte(color, std::trunc(alpha * 255)); }

constexpr uint32_t White = 0x00ffffffu;

uint32_t materialTint(Material m) {
    // The cases are the numbers Material converts to, so renumbering it would shift the tints.
    // Numbers not listed get light grey.
    switch (uint8_t(m)) {
    case 1:
        return rgb(0x4b, 0x41, 0x37);
    case 3:
        return rgb(0x5a, 0x82, 0x00);
    case 9:
        return rgb(0xff, 0xc8, 0x00);
    case 10:
        return rgb(0x8c, 0x5a, 0x00);
    default:
        return rgb(0xe1, 0xe1, 0xe1);
    }
}

uint32_t bloodTint(BloodColor c) {
    switch (c) {
    case BloodColor::Red:
        return rgb(0x94, 0x2e, 0x16);
    case BloodColor::Green:
        return rgb(0x8a, 0xaf, 0x30);
    case BloodColor::Pink:
        return rgb(0xef, 0x9c, 0x6a);
    default:
        return rgb(0xe1, 0xe1, 0xe1);
    }
}

// Picks a frame that stays fixed for the effect's whole life: start 12.34 and x 100.5 sum to
// 223.9, and 223 modulo 4 is frame 3. A negative remainder is lifted by count. count must not be
// zero, hence the empty-list tests in the callers.
int frameOf(double start, float x, int count) {
    int n = int(std::trunc(start * 10 + x)) % count;
    return n < 0 ? n + count : n;
}

Affine2 placed(Affine2 const& view, Vector2 p, double s, double r) {
    return view.translated(p).scaled(float(s)).rotatedRad(float(r));
}

// A constant turning speed taken from the position: a fraction of 0.75 gives 0.42 radians a
// second, 0.25 the same the other way, and 0.5 none.
double spin(double age, float x) { return age * 1.2 * (frac(x) - 0.5) * 1.4; }

}

void Renderer::drawScreenFlash(Vector2 screenSize, float alpha) const {
    // The view is left out, so the flash stays on the screen when the camera moves. The divisor of
    // 10 makes the square fill the screen if it measures at least 10 units each way.
    Affine2 transform = Affine2().translated(screenSize * 0.5f).scaled(screenSize.x / 10, screenSize.y / 10);
    queue(transform, whiteSquare, withAlpha(White, alpha), DrawLayer::ScreenFlash, Centred);
}

void Renderer::renderFX(std::vector<FX> const& effects, double now, Affine2 const& view, Vector2 screenSize) const {
    for (FX const& fx : effects) {
        // now must come from the same clock as start. An age past the life is still passed on, so
        // the drawing functions cap their easing curves themselves.
        double age = now - fx.start;
        if (age < 0)
            continue; // not started yet
        double life = FX::duration(fx.kind);
        // The one place an effect's kind chooses its drawing: a new kind left out is a warning here.
        switch (fx.kind) {
        case FXKind::BulletMark:
            drawBulletMarkFX(fx, age, life, view);
            break;
        case FXKind::BloodSplatter:
            drawBloodSplatterFX(fx, age, life, view);
            break;
        case FXKind::BulletSpray:
            drawSprayFX(fx, age, life, view, false);
            break;
        case FXKind::BloodSpray:
            drawSprayFX(fx, age, life, view, true);
            break;
        case FXKind::BulletChip:
            drawBulletChipFX(fx, age, life, view);
            break;
        case FXKind::Blast:
            drawBlastFX(fx, age, life, view, screenSize);
            break;
        case FXKind::Smoke:
            drawSmokeFX(fx, age, life, view);
            break;
        case FXKind::ExplosionSmoke:
            drawExplosionSmokeFX(fx, age, life, view);
            break;
        case FXKind::WhiteSmoke:
            drawWhiteSmokeFX(fx, age, life, view);
            break;
        case FXKind::Dust:
            drawDustFX(fx, age, life, view);
            break;
        case FXKind::WaterRing:
            drawWaterRingFX(fx, age, life, view);
            break;
        case FXKind::Bubble:
            drawBubbleFX(fx, age, life, view);
            break;
        case FXKind::Flash:
            // Starts at 0.4 and falls with the cube, to 0.05 at half life. The age test also
            // prevents a division by a zero life.
            drawScreenFlash(screenSize, float(age < life ? 0.4 * std::pow(1 - age / life, 3) : 0));
            break;
        }
    }
}

void Renderer::drawBulletMarkFX(FX const& fx, double age, double life, Affine2 const& view) const {
    Vector2 a = fx.position;
    // The x coordinate serves directly as an angle in radians, giving neighbouring marks different
    // but steady rotations.
    queue(placed(view, a, 0.25, a.x), bulletHole, withAlpha(White, fadeOut(age, life, 0.5)), DrawLayer::GroundMarks,
          Centred);
}

void Renderer::drawBloodSplatterFX(FX const& fx, double age, double life, Affine2 const& view) const {
    if (bloodSplatterFrames.empty())
        return;
    Vector2 a = fx.position;
    int count = std::min(int(bloodSplatterFrames.size()), 7);
    Slice const* frame = bloodSplatterFrames[size_t(frameOf(fx.start, a.x, count))];
    // Measures the angle from straight up: direction (0, -1) gives 0 and (1, 0) a quarter turn.
    // With the bottom-centre anchor the picture extends from the hit point along the direction.
    double r = std::atan2(fx.direction.x, -fx.direction.y);
    queue(placed(view, a, 0.35, r), frame, withAlpha(bloodTint(fx.bloodColor), fadeOut(age, life, 1.5)),
          DrawLayer::GroundMarks, BottomCentre);
}

void Renderer::drawBulletChipFX(FX const& fx, double age, double life, Affine2 const& view) const {
    Vector2 a = fx.position;
    double fx_ = frac(a.x) - 0.5, fy = frac(a.y);
    // The flight takes 0.64 to 0.8 of life for a y fraction from 0 to 1; a fraction of 0.5 gives
    // 0.72.
    double chipLife = (0.8 * life + 0.2 * life * fy) / 1.25;
    double p = std::min(age / chipLife, 1.0);
    double e = age < chipLife ? 1 - (1 - age / chipLife) * (1 - age / chipLife) : 1;
    double height = (0.1 * fy + 0.9) * 60;
    // The sine's absolute value makes two hops, landing at p = 0.5 and p = 1, while 1 - p lowers
    // the second. With height 57 the chip is about 43 up at p = 0.25 and 14 at 0.75. Sideways
    // travel eases out, and the fade begins only after landing.
    Vector2 at(float(a.x + fx_ * 120 * e), float(a.y - (1 - p) * std::fabs(std::sin(2 * Pi * p) * height)));
    double u = std::max(0.0, age - chipLife);
    double alpha = u < chipLife ? (1 - u / chipLife) * (1 - u / chipLife) : 0;
    queue(placed(view, at, 1, 0), bulletChip, withAlpha(White, alpha), DrawLayer::BulletChips, BottomCentre);
}

// Both sprays share the same frames. A bullet spray stands upright 10 units below the hit; a blood
// spray starts at the hit and is turned along its direction.
void Renderer::drawSprayFX(FX const& fx, double age, double life, Affine2 const& view, bool blood) const {
    if (bulletSprayFrames.empty())
        return;
    Vector2 a = fx.position;
    int count = int(std::min<size_t>(bulletSprayFrames.size(), 4));
    Slice const* frame = bulletSprayFrames[size_t(frameOf(fx.start, a.x, count))];
    double s = outExpo(age, 0.25, 0.5, life);
    double alpha = age < life ? (1 - age / life) * (1 - age / life) : 0;
    Vector2 p = blood ? a : Vector2(a.x, a.y + 10);
    double r = blood ? std::atan2(fx.direction.x, -fx.direction.y) : 0;
    uint32_t tint = blood ? bloodTint(fx.bloodColor) : materialTint(fx.material);
    queue(placed(view, p, s, r), frame, withAlpha(tint, alpha), DrawLayer::HitSprays, BottomCentre);
}

void Renderer::drawBlastFX(FX const& fx, double age, double life, Affine2 const& view, Vector2 screenSize) const {
    Vector2 a = fx.position;
    size_t sprite = size_t(fx.sprite);
    // A sprite number outside the table skips the picture, but the screen flash below is still
    // drawn.
    if (sprite < explosions.size()) {
        // u is the time into the last second of life, when the picture fades out while swelling
        // from 1 to 1.2. The bounce first brings it to full size about 0.15 seconds in.
        double u = std::max(0.0, age - (life - 1));
        double fade = u < 1 ? inOutQuad(u, 1, -1, 1) : 0;
        double grow = u < 1 ? inOutQuad(u, 1, 0.2, 1) : 1.2;
        double s = grow * outBounce(age, 0, 1, 0.4);
        double alpha = fade * (age < 0.4 ? std::pow(age / 0.4, 3) : 1);
        double r = (frac(a.x) - 0.5) * 1.4;
        queue(placed(view, a, s, r), explosions[sprite], withAlpha(White, alpha), DrawLayer::Explosions, Centred);
    }
    drawScreenFlash(screenSize, float(age < 0.4 ? 0.4 * std::pow(1 - age / 0.4, 3) : 0));
}

void Renderer::drawSmokeFX(FX const& fx, double age, double life, Affine2 const& view) const {
    Vector2 a = fx.position;
    double rise = age < life ? inOutQuad(age, 0, 130, life) : 130;
    double s = age < 2 ? inOutQuad(age, 0.5, 2, 2) : 2.5;
    // Fade-in and fade-out are multiplied, so they may overlap in a short life without a jump.
    double alpha = (age < 0.3 ? std::pow(age / 0.3, 3) : 1) * fadeOut(age, life, 2.6);
    queue(placed(view, Vector2(a.x, float(a.y - rise)), s, spin(age, a.x)), smoke, withAlpha(White, alpha),
          DrawLayer::Smoke, Centred);
}

void Renderer::drawExplosionSmokeFX(FX const& fx, double age, double life, Affine2 const& view) const {
    Vector2 a = fx.position;
    // The fraction of y becomes a direction, so puffs at slightly different positions scatter:
    // 0.75 gives a quarter circle, straight down the screen. Half of the 150 units is covered in
    // about 0.15 seconds.
    double theta = (frac(a.y) - 0.5) * 6.2831855;
    double dist = outExpo(age, 0, 150, 1.5);
    Vector2 at(float(a.x + std::cos(theta) * dist), float(a.y + std::sin(theta) * dist));
    double s = age < 0.2 ? inOutCubic(age, 0.8, 2.0, 0.2) : 2.8;
    double alpha = (age < 0.2 ? std::pow(age / 0.2, 3) : 1) * fadeOut(age, life, 2);
    queue(placed(view, at, s, spin(age, a.x)), smoke, withAlpha(White, alpha), DrawLayer::Smoke, Centred);
}

// Uses the teleport smoke frames; the whiteSmoke picture belongs to drawDustFX.
void Renderer::drawWhiteSmokeFX(FX const& fx, double age, double life, Affine2 const& view) const {
    if (teleportSmokeFrames.empty())
        return;
    Vector2 a = fx.position;
    Slice const* frame = teleportSmokeFrames[size_t(frameOf(fx.start, a.x, int(teleportSmokeFrames.size())))];
    double rise = age < life ? inOutQuad(age, 0, 30, life) : 30;
    double s = age < life ? inOutQuad(age, 0.45, 0.2, life) : 0.65;
    double A = age < 0.15 ? 255 * std::pow(age / 0.15, 3) : 255;
    queue(placed(view, Vector2(a.x, float(a.y - rise)), s, spin(age, a.x)), frame,
          withAlphaByte(White, std::trunc(A * fadeOut(age, life, 0.9))), DrawLayer::Smoke, Centred);
}

void Renderer::drawDustFX(FX const& fx, double age, double life, Affine2 const& view) const {
    Vector2 a = fx.position;
    double s = 0.35 * (age < 1 ? inOutQuad(age, 1, 1.4, 1) : 2.4);
    double A = age < 0.5 ? 255 * 0.5 * std::pow(age / 0.5, 3) : 127.5;
    double t = std::max(0.0, age - (life - 1));
    // The fade starts from 0.5, not 1, and multiplies an alpha already limited to 127.5, so dust
    // peaks at byte 63.
    double fade = t < 1 ? inOutQuad(t, 0.5, -0.5, 1) : 0;
    queue(placed(view, a, s, spin(age, a.x)), whiteSmoke, withAlphaByte(White, std::trunc(A * fade)), DrawLayer::Smoke,
          Centred);
}

void Renderer::drawWaterRingFX(FX const& fx, double age, double life, Affine2 const& view) const {
    Vector2 a = fx.position;
    // The ring doubles from 0.15 to 0.3 by half life, when its alpha byte has dropped from 127 to
    // 3.
    double s = outExpo(age, 0.15, 0.15, life / 2);
    double alphaByte = age < life ? std::trunc(std::pow(2.0, -10 * age / life) * 0.5 * 255) : 0;
    queue(placed(view, a, s, a.x), waterCircle, withAlphaByte(White, alphaByte), DrawLayer::GroundMarks, Centred);
}

void Renderer::drawBubbleFX(FX const& fx, double age, double life, Affine2 const& view) const {
    // The held 0.14 equals the curve's end, 0.1 times (0.6 + 0.8), so the size does not jump when
    // life runs out.
    double s = age < life ? 0.1 * inOutQuad(age, 0.6, 0.8, life) : 0.14;
    queue(placed(view, fx.position, s, 0), waterCircle, withAlphaByte(White, std::trunc(45 * fadeOut(age, life, 0.5))),
          DrawLayer::Shadows, Centred);
}
