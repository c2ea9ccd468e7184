/*
 * Checks which sprites the renderer queues for actors, shots and marks: picture, layer, place,
 * scale, anchor and colour. Most cases sit in tables that pair a drawing call with the sprites it
 * must leave; the loop empties the queue, makes the call and compares what it finds. The teleport
 * pad is instead stepped through a running world, and the range of its frames and scales is judged
 * at the end. Positions are expected on the screen, after the view has moved them.
 */
#include "game/data/Slices.h"
#include "game/render/Renderer.h"
#include "game/vehicles/Teleport.h"
#include "tests/scenes/ComicFixture.h"
#include "tests/vehicles/VehicleWorld.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Alpha is the top byte, so this is fully opaque. An opacity of 0.5 shows as 0x7fffffff in the
// tables: 0.5 * 255 = 127.5, cut down to 127.
constexpr uint32_t White = 0xffffffff;
constexpr uint8_t TopLeft = Left | Top;
constexpr uint8_t Centred = CenterX | CenterY;

// The view looks at the world from (100, 50).
Affine2 const View = Affine2().translated(-100, -50);

struct ActorDrawing : ComicQueue {};

// One sprite a drawing call must queue.
struct Want {
    // Compared by address, so a different slice with the same pixels doesn't pass.
    Slice const* slice;
    Layer layer;
    Vector2 at; // on the screen, through the view
    Vector2 scale;
    // Says which point of the picture lies at the position, so a wrong anchor shifts the picture
    // even where the position is right.
    uint8_t anchor;
    uint32_t color = White;
};

// One drawing call and the one sprite it must queue.
struct OneSprite {
    std::string what;
    // Held back as a function so that the queue can be emptied right before the call. The tables
    // capture by reference and must not outlive the test that builds them.
    std::function<void()> draw;
    Slice const* slice;
    Layer layer;
    Vector2 at;
    Vector2 scale;
    uint8_t anchor;
    uint32_t color = White;
};

void expectSprite(Sprite const& s, Want const& w) {
    // Without this a picture that failed to load would be null on both sides and compare as equal.
    // A failure here leaves just this helper; the calling test goes on.
    ASSERT_NE(w.slice, nullptr);
    EXPECT_EQ(s.slice, w.slice);
    EXPECT_EQ(s.layer, w.layer);
    EXPECT_EQ(s.anchor, w.anchor);
    EXPECT_EQ(s.color, w.color);
    // Places and scales have passed through a float transform, so they get a small tolerance; the
    // other fields must match exactly.
    EXPECT_NEAR(s.transform.getTranslation().x, w.at.x, 1e-3);
    EXPECT_NEAR(s.transform.getTranslation().y, w.at.y, 1e-3);
    EXPECT_NEAR(s.transform.getScale().x, w.scale.x, 1e-5);
    EXPECT_NEAR(s.transform.getScale().y, w.scale.y, 1e-5);
}

void expectOneSprite(std::vector<Sprite> const& frame, OneSprite const& c) {
    // Guards the access to the first sprite and also catches calls that queue a second one. As it
    // returns from the helper alone, the cases that follow still run.
    ASSERT_EQ(frame.size(), 1u);
    expectSprite(frame[0], {c.slice, c.layer, c.at, c.scale, c.anchor, c.color});
}

}

TEST_F(ActorDrawing, CreaturesAndMarksPickTheirFrameLayerAndAnchor) {
    Renderer const& r = renderer;
    // The table reads these lists by index while it is being built, so their sizes have to be
    // settled first. They also fix the limits the cases expect: 3 and 12 as last frames, and 14 as
    // the length of the checkpoint loop, where 17 gives 3 and -1 gives 13.
    ASSERT_EQ(r.furBallFrames.size(), 4u);
    ASSERT_EQ(r.teleportFrames.size(), 13u);
    ASSERT_EQ(r.checkpointFrames.size(), 14u);
    // A quarter turn, which is 4 of the brain's 16 directions: (4 + 8) mod 16 = 12 for south, and
    // a half turn gives (8 + 8) mod 16 = 0 for west. Angles grow from east towards south.
    float const quarter = 3.14159265f / 2;
    Vector2 const p{300, 200};
    // The position less the view's origin: 300 - 100 and 200 - 50.
    Vector2 const shown{200, 150};
    OneSprite const cases[] = {
        // Fur tufts lie above the actors by their offset and clamp their frame into 0..3.
        {"tuft", [&] { r.drawFurBallTuft(View, p, 2, 0.5f, 0); }, r.furBallFrames[2], 16, shown, {0.5f, 0.5f}, Centred},
        {"tuft above", [&] { r.drawFurBallTuft(View, p, 1, 1.0f, 3); }, r.furBallFrames[1], 19, shown, {1, 1}, Centred},
        {"tuft below",
         [&] { r.drawFurBallTuft(View, p, 0, 1.0f, -2); },
         r.furBallFrames[0],
         14,
         shown,
         {1, 1},
         Centred},
        {"tuft past the last",
         [&] { r.drawFurBallTuft(View, p, 9, 1.0f, 0); },
         r.furBallFrames[3],
         16,
         shown,
         {1, 1},
         Centred},
        {"tuft before the first",
         [&] { r.drawFurBallTuft(View, p, -4, 1.0f, 0); },
         r.furBallFrames[0],
         16,
         shown,
         {1, 1},
         Centred},
        // Direction d of a brain shows brain frame (d + 8) mod 16.
        {"brain east",
         [&] { r.drawBrain(View, p, 0.0f, 0.8f); },
         &Slices::legacy::brain_frame_8,
         16,
         shown,
         {0.8f, 0.8f},
         Centred},
        {"brain south",
         [&] { r.drawBrain(View, p, quarter, 1.0f); },
         &Slices::legacy::brain_frame_12,
         16,
         shown,
         {1, 1},
         Centred},
        {"brain west",
         [&] { r.drawBrain(View, p, 2 * quarter, 1.0f); },
         &Slices::legacy::brain_frame_0,
         16,
         shown,
         {1, 1},
         Centred},
        // Teleports clamp into 0..12, checkpoint marks loop through their 14 frames.
        {"teleport", [&] { r.drawTeleport(View, p, 5, 1.5f); }, r.teleportFrames[5], 10, shown, {1.5f, 1.5f}, TopLeft},
        {"teleport past the last",
         [&] { r.drawTeleport(View, p, 40, 1.0f); },
         r.teleportFrames[12],
         10,
         shown,
         {1, 1},
         TopLeft},
        {"teleport before the first",
         [&] { r.drawTeleport(View, p, -1, 1.0f); },
         r.teleportFrames[0],
         10,
         shown,
         {1, 1},
         TopLeft},
        {"checkpoint", [&] { r.drawCheckpointMark(View, p, 17); }, r.checkpointFrames[3], 10, shown, {1, 1}, TopLeft},
        {"checkpoint backwards",
         [&] { r.drawCheckpointMark(View, p, -1); },
         r.checkpointFrames[13],
         10,
         shown,
         {1, 1},
         TopLeft},
        // A saucer's picture is picked by golden and wrecked.
        {"saucer", [&] { r.drawSaucer(View, p, false, false); }, r.saucers[0], 16, shown, {1, 1}, TopLeft},
        {"saucer wreck", [&] { r.drawSaucer(View, p, false, true); }, r.saucers[1], 16, shown, {1, 1}, TopLeft},
        {"golden saucer", [&] { r.drawSaucer(View, p, true, false); }, r.saucers[2], 16, shown, {1, 1}, TopLeft},
        {"golden wreck", [&] { r.drawSaucer(View, p, true, true); }, r.saucers[3], 16, shown, {1, 1}, TopLeft},
        // A sonic boom is stretched 1.8 by 1.4; a plane's shadow flies on the sky-shadow layer.
        {"sonic boom",
         [&] { r.drawSonicBoom(View, p, 2.0f, 0.5f); },
         r.sonicBoom,
         11,
         shown,
         {3.6f, 2.8f},
         TopLeft,
         0x7fffffff},
        {"plane shadow",
         [&] { r.drawPlaneShadow(View, p, 2.0f); },
         r.shadowBlobs[8].slice,
         27,
         shown,
         {2.0f * r.shadowBlobs[8].scale.x, 2.0f * r.shadowBlobs[8].scale.y},
         TopLeft},
    };
    for (OneSprite const& c : cases) {
        SCOPED_TRACE(c.what);
        // Sprites of the previous case would otherwise still be queued and break the count of one.
        engine.sprites.passes[0].sprites.clear();
        c.draw();
        expectOneSprite(frame(), c);
    }
}

TEST_F(ActorDrawing, ATeleportPadPulsesFromItsFirstFrameAndByFivePercentOfItsSize) {
    VehicleWorld w;
    Teleport& pad = w.add<Teleport>(Class::Teleport, 1, {300, 200});
    std::vector<Slice const*> const& frames = renderer.teleportFrames;
    std::set<long> shown;
    // Both start outside the pulse's range of 0.95 to 1.05, so the first sample replaces them.
    float smallest = 2, largest = 0;
    // Two seconds hold a whole pulse of sin(4t).
    w.stepUntil(2.0f, [&] {
        engine.sprites.passes[0].sprites.clear();
        pad.render();
        EXPECT_EQ(frame().size(), 1u);
        // Returning true ends the stepping, which keeps the access to the first sprite below from
        // running on an empty queue. The failure has already been recorded by then.
        if (frame().empty())
            return true;
        Sprite const& s = frame()[0];
        // A slice that isn't among the teleport frames gives index 13, one past the last, and so
        // fails the upper limit checked below.
        shown.insert(std::find(frames.begin(), frames.end(), s.slice) - frames.begin());
        // Dividing by the view's scale leaves the pad's own pulse, whatever zoom the world uses.
        float const scale = s.transform.getScale().x / w.game.view.getScale().x;
        smallest = std::min(smallest, scale);
        largest = std::max(largest, scale);
        return false;
    });
    // The set is empty if the very first step drew nothing, and its ends must not be read then.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(*shown.begin(), 0) << "the first frame at the bottom of the pulse";
    // The set is sorted, so its last entry is the highest frame shown. Together with the limit
    // below this accepts 9 or 10.
    EXPECT_GE(*shown.rbegin(), 9);
    EXPECT_LE(*shown.rbegin(), 10) << "the eleventh frame at most";
    // Each end of the pulse is held from two sides: the scale may pass 0.95 and 1.05 by rounding
    // alone, yet must come within 0.001 of both. A pad that never pulsed would fail the inner
    // limits.
    EXPECT_GT(smallest, 0.95f - 1e-5f);
    EXPECT_LT(smallest, 0.951f);
    EXPECT_GT(largest, 1.049f);
    EXPECT_LT(largest, 1.05f + 1e-5f);
}

TEST_F(ActorDrawing, ShotsAndSplashesDrawAboveTheirShadowsOnTheirLayers) {
    Renderer const& r = renderer;
    // The puddle cases rely on six frames, as the frame loops: 8 gives 2 and -1 gives 5.
    ASSERT_EQ(r.acidSpitFrames.size(), 6u);
    Vector2 const p{300, 200};
    Vector2 const shown{200, 150};
    Renderer::ShadowBlob const& laserBlob = r.shadowBlobs[11];
    // The blob brings a scale of its own, which the shadow keeps even while the bead above it
    // pulses. The bead is 1.5 at time 0 and 2 at pi / 60, a quarter turn of sin(30t).
    Vector2 const laserShadowScale = laserBlob.scale;
    uint32_t const shadowColor = 0x9bffffff; // alpha byte 155
    struct Case {
        std::string what;
        std::function<void()> draw;
        // In the order they are queued: the shot first, its shadow second. An empty list means
        // that the call must draw nothing, as for shot type 2 and mark type 0.
        std::vector<Want> sprites;
    } const cases[] = {
        // A bullet flies 40 units above its shadow.
        {"bullet",
         [&] { r.drawBullet(View, p, 0, 0.0f); },
         {{r.bullet, 20, shown, {0.4f, 0.4f}, Centred},
          {r.bulletShadow, 12, {200, 190}, {0.75f, 0.75f}, Centred, shadowColor}}},
        // A laser bead pulses between 1 and 2 over its shadow blob.
        {"laser at rest",
         [&] { r.drawBullet(View, p, 1, 0.0f); },
         {{r.laserShot, 20, shown, {1.5f, 1.5f}, Centred},
          {laserBlob.slice, 12, shown, laserShadowScale, TopLeft, shadowColor}}},
        {"laser at its largest",
         [&] { r.drawBullet(View, p, 1, 3.14159265f / 60); },
         {{r.laserShot, 20, shown, {2.0f, 2.0f}, Centred},
          {laserBlob.slice, 12, shown, laserShadowScale, TopLeft, shadowColor}}},
        {"unknown shot", [&] { r.drawBullet(View, p, 2, 0.0f); }, {}},
        {"acid",
         [&] { r.drawAcidSpit(View, p); },
         {{r.acidSpitProjectile, 20, shown, {0.6f, 0.6f}, TopLeft},
          {laserBlob.slice, 12, shown, laserShadowScale, TopLeft, shadowColor}}},
        // Splashes lie on the shadow layer, the second a little smaller.
        {"first splash",
         [&] { r.drawWaterSplash(View, p, false, 0.5f); },
         {{r.recruitSplash[0], 12, shown, {1, 1}, TopLeft, 0x7fffffff}}},
        {"second splash",
         [&] { r.drawWaterSplash(View, p, true, 1.0f); },
         {{r.recruitSplash[1], 12, shown, {0.9f, 0.9f}, TopLeft}}},
        // Laser scorches and acid puddles are ground marks; type 0 is no mark.
        {"laser scorch",
         [&] { r.drawBulletHole(View, p, 1, 4, 1.0f); },
         {{r.variantSlices[108], 9, shown, {1, 1}, TopLeft}}},
        {"big laser scorch",
         [&] { r.drawBulletHole(View, p, 2, 0, 1.0f); },
         {{r.variantSlices[108], 9, shown, {1, 1}, TopLeft}}},
        {"acid puddle",
         [&] { r.drawBulletHole(View, p, 3, 8, 1.0f); },
         {{r.acidSpitFrames[2], 9, shown, {1, 1}, TopLeft}}},
        {"acid puddle backwards",
         [&] { r.drawBulletHole(View, p, 3, -1, 1.0f); },
         {{r.acidSpitFrames[5], 9, shown, {1, 1}, TopLeft}}},
        {"no mark", [&] { r.drawBulletHole(View, p, 0, 0, 1.0f); }, {}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        engine.sprites.passes[0].sprites.clear();
        c.draw();
        // Stands in the test itself, so a wrong count ends the test and the remaining cases don't
        // run; going on would index past the shorter list.
        ASSERT_EQ(frame().size(), c.sprites.size());
        for (size_t i = 0; i < c.sprites.size(); ++i) {
            // Adds the sprite's place in the list to the case's name, which tells a failing shot
            // from its failing shadow.
            SCOPED_TRACE(i);
            expectSprite(frame()[i], c.sprites[i]);
        }
    }
}
