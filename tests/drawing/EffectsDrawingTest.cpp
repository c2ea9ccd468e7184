/*
 * Checks how renderFX turns an effect record and the current time into queued sprites. A record
 * holds its kind, start and place, and its look is worked out from its age at the moment of
 * drawing. The large table pins that look at chosen ages, and the shorter tests cover a record
 * whose start lies ahead and the picture belonging to each blast. Sprites gather in the first pass
 * of engine.sprites, so a test that draws repeatedly empties it before each call.
 */
#include "game/data/Slices.h"
#include "game/effects/FX.h"
#include "game/render/Renderer.h"
#include "game/shell/Globals.h"
#include "tests/drawing/SpriteQueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Not zero, so a curve that ran on the absolute time instead of the age would give wrong values.
constexpr double Start = 10.0;
constexpr uint32_t White = 0xffffff;

struct EffectsDrawing : SpriteQueue {};

// Fields not set here keep their defaults; kinds that need a material, direction, blood colour or
// picture get it from the caller.
FX record(FXKind kind, Vector2 at) {
    FX fx;
    fx.kind = kind;
    fx.start = Start;
    fx.position = at;
    return fx;
}

}

// Each kind's look at a given age: where, how large, how turned, how opaque.
// The record sits at fractional places, whose fractions vary each piece.
TEST_F(EffectsDrawing, EachKindFollowsItsCurvesWithAge) {
    Renderer const& r = renderer;
    // The fraction of x varies the turning of smoke. The expected values fit 0.84 x (2 x fraction
    // - 1) radians a second: 0.3 gives -0.336 at age 1, and the fraction -0.3 of a place left of 0
    // gives -1.344. Marks and rings instead use the whole x, 100.3, as their angle.
    Vector2 const a{100.3f, 200.7f};
    uint8_t const centred = CenterX | CenterY;
    uint8_t const bottomCentre = Bottom | CenterX;
    struct Case {
        // Printed through SCOPED_TRACE, so a failure names its row.
        std::string what;
        FX fx;
        double age;
        size_t index; // which of the record's sprites
        Slice const* slice;
        Layer layer;
        uint8_t anchor;
        Vector2 at;
        // Rotation is in radians. The row for a blast's flash leaves both at 0, since its
        // transform is compared separately.
        double scale, rotation;
        // Alpha is the top byte of the sprite's colour and tint the lower three. Fractions are cut
        // off, so a half faded mark has 127, not 128.
        uint32_t alpha, tint;
    };
    // A bullet spray is drawn 10 below its record, at 210.7 for 200.7, while the blood spray with
    // the same frames stays at its record's height.
    FX spray = record(FXKind::BulletSpray, {101.3f, 200.7f});
    spray.material = Material(3);
    FX bloodSpray = record(FXKind::BloodSpray, {101.3f, 200.7f});
    bloodSpray.bloodColor = BloodColor::Red;
    // Angles are counted from straight up: pointing right gives a quarter turn, 1.5707963, and the
    // splatter's {0, -1} below gives 0.
    bloodSpray.direction = {1, 0};
    FX blast = record(FXKind::Blast, a);
    blast.sprite = ExplosionSprite::Bang;
    // The frame comes from the whole part of 100 + x, so 103 mod 7 picks frame 5.
    FX splatter = record(FXKind::BloodSplatter, {3.0f, 50.5f});
    splatter.bloodColor = BloodColor::Green;
    splatter.direction = {0, -1};
    // Copied once colour and direction are set, so the two splatters differ only in their place
    // and the frame that follows from it.
    FX leftSplatter = splatter;
    leftSplatter.position = {-103.0f, 50.5f}; // trunc(100 - 103) = -3: frame -3 mod 7 = 4
    FX const mark = record(FXKind::BulletMark, a), chip = record(FXKind::BulletChip, a);
    FX const smoke = record(FXKind::Smoke, a), leftSmoke = record(FXKind::Smoke, {-100.3f, 200.7f});
    FX const explosionSmoke = record(FXKind::ExplosionSmoke, a), whiteSmoke = record(FXKind::WhiteSmoke, a);
    FX const ring = record(FXKind::WaterRing, a), dust = record(FXKind::Dust, a), bubble = record(FXKind::Bubble, a);
    Case const cases[] = {
        {"full mark", mark, 1.0, 0, r.bulletHole, 9, centred, a, 0.25, 100.3, 255, White},
        {"mark fading", mark, 2.6, 0, r.bulletHole, 9, centred, a, 0.25, 100.3, 234, White},
        {"mark half gone", mark, 2.75, 0, r.bulletHole, 9, centred, a, 0.25, 100.3, 127, White},
        {"spray on grass",
         spray,
         0.3,
         0,
         r.bulletSprayFrames[1],
         15,
         bottomCentre,
         {101.3f, 210.7f},
         0.71875,
         0,
         91,
         0x00825a},
        {"blood spray",
         bloodSpray,
         0.3,
         0,
         r.bulletSprayFrames[1],
         15,
         bottomCentre,
         {101.3f, 200.7f},
         0.71875,
         1.5707963,
         91,
         0x162e94},
        {"chip in flight", chip, 0.3, 0, r.bulletChip, 14, bottomCentre, {82.3322f, 200.4563f}, 1, 0, 255, White},
        {"chip landed, fading", chip, 0.9, 0, r.bulletChip, 14, bottomCentre, {76.3004f, 200.7f}, 1, 0, 64, White},
        {"blast popping", blast, 0.1, 0, r.explosions[2], 28, centred, a, 0.47265625, -0.28, 3, White},
        {"blast's second bounce", blast, 0.36, 0, r.explosions[2], 28, centred, a, 0.988125, -0.28, 185, White},
        {"blast's last bounce", blast, 0.39, 0, r.explosions[2], 28, centred, a, 0.98753906, -0.28, 236, White},
        {"blast bouncing up", blast, 0.2, 0, r.explosions[2], 28, centred, a, 0.765625, -0.28, 31, White},
        {"blast's flash", blast, 0.2, 1, r.whiteSquare, 32, centred, {400, 300}, 0, 0, 12, White},
        {"blast growing out", blast, 0.9, 0, r.explosions[2], 28, centred, a, 1.1, -0.28, 127, White},
        {"blast's flash over", blast, 0.9, 1, r.whiteSquare, 32, centred, {400, 300}, 0, 0, 0, White},
        {"smoke rising", smoke, 1.0, 0, r.smoke, 26, centred, {100.3f, 184.45f}, 1.5, -0.336, 255, White},
        {"smoke fading in", smoke, 0.15, 0, r.smoke, 26, centred, {100.3f, 200.3344f}, 0.5225, -0.0504, 31, White},
        {"smoke fully grown", smoke, 2.5, 0, r.smoke, 26, centred, {100.3f, 107.2625f}, 2.5, -0.84, 163, White},
        {"smoke left of 0 turns by its negative fraction",
         leftSmoke,
         1.0,
         0,
         r.smoke,
         26,
         centred,
         {-100.3f, 184.45f},
         1.5,
         -1.344,
         255,
         White},
        {"explosion smoke out",
         explosionSmoke,
         1.0,
         0,
         r.smoke,
         26,
         centred,
         {146.199f, 341.9534f},
         2.8,
         -0.336,
         223,
         White},
        {"explosion smoke popping",
         explosionSmoke,
         0.1,
         0,
         r.smoke,
         26,
         centred,
         {117.4533f, 253.4889f},
         1.8,
         -0.0336,
         31,
         White},
        {"explosion smoke growing",
         explosionSmoke,
         0.15,
         0,
         r.smoke,
         26,
         centred,
         {123.4776f, 272.0288f},
         2.675,
         -0.0504,
         107,
         White},
        {"white smoke",
         whiteSmoke,
         0.7,
         0,
         r.teleportSmokeFrames[2],
         26,
         centred,
         {100.3f, 185.7f},
         0.55,
         -0.2352,
         229,
         White},
        {"white smoke fading in",
         whiteSmoke,
         0.1,
         0,
         r.teleportSmokeFrames[2],
         26,
         centred,
         {100.3f, 200.3939f},
         0.452041,
         -0.0336,
         75,
         White},
        {"ring", ring, 1.0, 0, r.waterCircle, 9, centred, a, 0.298524, 100.3, 12, White},
        {"new ring", ring, 0.0, 0, r.waterCircle, 9, centred, a, 0.15, 100.3, 127, White},
        {"dust fading in", dust, 0.25, 0, r.whiteSmoke, 26, centred, a, 0.41125, -0.084, 7, White},
        {"dust fading out", dust, 1.0, 0, r.whiteSmoke, 26, centred, a, 0.84, -0.336, 31, White},
        {"splatter",
         splatter,
         5.25,
         0,
         r.bloodSplatterFrames[5],
         9,
         bottomCentre,
         {3.0f, 50.5f},
         0.35,
         0,
         127,
         0x30af8a},
        {"splatter left of 0 counts its frame up from the last",
         leftSplatter,
         5.25,
         0,
         r.bloodSplatterFrames[4],
         9,
         bottomCentre,
         {-103.0f, 50.5f},
         0.35,
         0,
         127,
         0x30af8a},
        {"bubble", bubble, 0.7, 0, r.waterCircle, 12, centred, a, 0.1, 0, 45, White},
        {"bubble fading", bubble, 1.15, 0, r.waterCircle, 12, centred, a, 0.134898, 0, 22, White},
    };
    // A shifted view shows which sprites pass through it: world pieces move by {-50, -20}, while
    // the blast's flash must stay at the screen's centre.
    Affine2 const view = Affine2().translated(-50, -20);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // renderFX adds to the queue, so sprites left from the last row would shift the indexes.
        engine.sprites.passes[0].sprites.clear();
        renderer.renderFX({c.fx}, Start + c.age, view, {800, 600});
        // Stops the test before an index beyond the queue is read.
        ASSERT_GT(queued().size(), c.index);
        Sprite const& s = queued()[c.index];
        ASSERT_NE(c.slice, nullptr);
        EXPECT_EQ(s.slice, c.slice);
        EXPECT_EQ(s.layer, c.layer);
        EXPECT_EQ(s.anchor, c.anchor);
        EXPECT_EQ(s.color >> 24, c.alpha);
        EXPECT_EQ(s.color & 0xffffffu, c.tint);
        // Among these rows only the blast's flash uses layer 32. It stretches a square of 10 units
        // to 80 x 60 times its size and skips the world comparison below.
        if (c.layer == 32) {
            // In screen space, across the whole 800 x 600 screen.
            EXPECT_EQ(s.transform.getTranslation(), c.at);
            EXPECT_EQ(s.transform.getScale(), (Vector2{80, 60}));
            continue;
        }
        // Builds the expected transform from the row: view first, then place, size and turn. The
        // size is the same on both axes, so swapping scaling and turning would not change the
        // result.
        Affine2 want = view.translated(c.at).scaled(float(c.scale)).rotatedRad(float(c.rotation));
        // Places run to hundreds of units and get a looser tolerance than the four scale and
        // rotation terms, which stay small.
        EXPECT_NEAR(s.transform.tx, want.tx, 1e-2);
        EXPECT_NEAR(s.transform.ty, want.ty, 1e-2);
        EXPECT_NEAR(s.transform.a, want.a, 1e-4);
        EXPECT_NEAR(s.transform.b, want.b, 1e-4);
        EXPECT_NEAR(s.transform.c, want.c, 1e-4);
        EXPECT_NEAR(s.transform.d, want.d, 1e-4);
    }
}

// A hundredth of a second before the start the age is negative, and neither a world effect nor a
// full-screen flash may leave a sprite behind.
TEST_F(EffectsDrawing, ARecordThatHasNotStartedIsNotDrawn) {
    renderer.renderFX({record(FXKind::Smoke, {100, 100}), record(FXKind::Flash, {0, 0})}, Start - 0.01, Affine2(),
                      {800, 600});
    EXPECT_TRUE(queued().empty());
}

// A blast queues its picture first and its flash second, so index 0 is the explosion's slice.
// Pairing each enum value with a named slice catches a picture table whose order has drifted from
// the enum.
TEST_F(EffectsDrawing, EachBlastShowsItsOwnExplosionPicture) {
    struct Case {
        ExplosionSprite sprite;
        Slice const* picture;
    } const cases[] = {
        {ExplosionSprite::Boom, &Slices::fx::explosion_01_boom},
        {ExplosionSprite::Crash, &Slices::fx::explosion_02_crash},
        {ExplosionSprite::Bang, &Slices::fx::explosion_03_bang},
        {ExplosionSprite::Destroy, &Slices::fx::explosion_04_destroy},
        {ExplosionSprite::Splat, &Slices::fx::explosion_05_splat},
    };
    for (Case const& c : cases) {
        FX blast = record(FXKind::Blast, {100, 200});
        blast.sprite = c.sprite;
        engine.sprites.passes[0].sprites.clear();
        renderer.renderFX({blast}, Start + 0.5, Affine2(), {800, 600});
        ASSERT_FALSE(queued().empty());
        EXPECT_EQ(queued()[0].slice, c.picture) << int(c.sprite);
    }
}
