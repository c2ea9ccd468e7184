/*
 * Checks which sprites the sky puts into the queue for rain, snow, clouds, cloud shadows and the
 * rainbow. Some tests build a weather actor and render it once, others call the renderer directly
 * with a chosen view, altitude or count. Either way the sprites land in the first pass of the
 * global engine, where the tests read them back in drawing order. That queue grows until it is
 * cleared, so a fresh count needs a clear first. The last test reads the rainbow's pixels instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/Slices.h"
#include "game/render/Renderer.h"
#include "game/shell/Globals.h"
#include "game/weather/WeatherBuilder.h"
#include "tests/drawing/AtlasPixels.h"
#include "tests/drawing/SpriteQueue.h"
#include "tests/world/TestActors.h"

namespace {

// Drawing only queues sprites, so a bare pass without any graphics device will do.
struct SkyDrawing : ::testing::Test {
    // The pictures must be loaded before a test reads renderer.rainbow, and a pass must be open
    // before queued() can index it.
    SkyDrawing() {
        renderer.load(engine.sprites, engine.fontComic, engine.screen);
        openQueue(engine.sprites);
        game.map.levelSize = {2000, 1500};
    }
    // The engine is global and outlives the fixture, so a pass left behind would carry its sprites
    // into the next test.
    ~SkyDrawing() override { engine.sprites.passes.clear(); }

    std::vector<Sprite> const& queued() const { return engine.sprites.passes[0].sprites; }

    // The actor is a temporary that goes at the end of its statement and never joins the game, so
    // the queued sprites must not depend on it.
    void drawOnce(Class cls, Variant variant = 0) {
        LevelData::Object object = ObjectBuilder(cls, 1).at({500, 400}).get();
        object.variant = variant;
        createWeatherActor(game, object)->render();
    }

    Game game;
};

TEST_F(SkyDrawing, RainAndSnowStayOnTheScreenWhereverTheCameraIs) {
    for (Class cls : {Class::WeatherEffectRain, Class::WeatherEffectSnow}) {
        // On a level of 2000 x 1500 the first and last camera lie half an 800 x 600 screen from
        // opposite corners; the middle one has uneven coordinates, so wrapping that works only at
        // round offsets would show.
        for (Vector2 camera : {Vector2(400, 300), Vector2(1234, 777), Vector2(1600, 1200)}) {
            for (float t : {0.0f, 3.7f, 120.25f}) {
                engine.sprites.passes[0].sprites.clear();
                game.cameraPosition = camera;
                game.timer.time = t;
                drawOnce(cls);
                ASSERT_EQ(queued().size(), 40u);
                for (Sprite const& s : queued()) {
                    Vector2 p = s.transform.getTranslation();
                    EXPECT_GE(p.x, 0);
                    EXPECT_LT(p.x, 800);
                    EXPECT_GE(p.y, 0);
                    EXPECT_LT(p.y, 600);
                    EXPECT_EQ(s.layer, 30);
                }
            }
        }
    }
}

TEST_F(SkyDrawing, CloudDrawsItsShadowBelowAndItselfAboveOnlyForCloudVariants) {
    drawOnce(Class::Cloud, 178);
    ASSERT_EQ(queued().size(), 2u);
    EXPECT_EQ(queued()[0].layer, 27);
    EXPECT_EQ(queued()[1].layer, 31);
    // Without an opacity of its own a cloud is opaque, its shadow half so.
    EXPECT_EQ(queued()[1].color >> 24, 255u);
    // Half of 255 is no whole alpha, so both 127 and 128 pass.
    EXPECT_NEAR(double(queued()[0].color >> 24), 127.5, 1);
    engine.sprites.passes[0].sprites.clear();
    drawOnce(Class::Cloud, 5);
    EXPECT_TRUE(queued().empty());
}

TEST_F(SkyDrawing, ParticlesFallFromTheGameTimeAndScrollAgainstTheCamera) {
    // Level 2000 x 1500 seen from (1234, 777) at game time 2.
    game.cameraPosition = {1234, 777};
    game.timer.time = 2.0f;
    struct Particle {
        bool rain;
        size_t index;
        Vector2 at;
        float scale, rotation;
    } const particles[] = {
        {true, 0, {692.4f, 368.0f}, 0.4f, 0},
        {true, 1, {5.578f, 2.109f}, 0.4f, 0},
        {true, 5, {51.717f, 571.417f}, 0.4f, 0},
        {true, 39, {680.048f, 229.758f}, 0.4f, 0},
        {false, 0, {775.093f, 96.0f}, 0.45f, 2.6f},
        {false, 1, {796.411f, 330.109f}, 0.458985f, -5.175579f}, // odd flakes spin the other way
        {false, 2, {55.894f, 409.186f}, 0.485048f, 0.106797f},
        {false, 7, {247.411f, 192.149f}, 0.361579f, -1.87352f},
    };
    for (bool rain : {true, false}) {
        engine.sprites.passes[0].sprites.clear();
        renderer.drawWeather(game, rain, 40);
        ASSERT_EQ(queued().size(), 40u);
        for (Particle const& p : particles) {
            if (p.rain != rain)
                continue;
            SCOPED_TRACE(std::string(rain ? "rain " : "snow ") + std::to_string(p.index));
            Sprite const& s = queued()[p.index];
            EXPECT_EQ(s.slice, rain ? &Slices::legacy::raindrop_frame_0 : &Slices::legacy::snowflake_frame_0);
            EXPECT_EQ(s.layer, 30);
            EXPECT_EQ(s.color, rain ? 0xffffffffu : 0x7fffffffu);
            EXPECT_EQ(s.anchor, rain ? (Left | Top) : (CenterX | CenterY));
            // Comparing the matrix entry by entry avoids recovering an angle from it: a rotation
            // of -5.175579 gives the same entries as that angle a full turn further on.
            Affine2 want = Affine2().translated(p.at).scaled(p.scale).rotatedRad(p.rotation);
            EXPECT_NEAR(s.transform.tx, want.tx, 0.02);
            EXPECT_NEAR(s.transform.ty, want.ty, 0.02);
            EXPECT_NEAR(s.transform.a, want.a, 1e-4);
            EXPECT_NEAR(s.transform.b, want.b, 1e-4);
            EXPECT_NEAR(s.transform.c, want.c, 1e-4);
            EXPECT_NEAR(s.transform.d, want.d, 1e-4);
        }
    }
    // A negative count has to draw nothing as well; taken as unsigned, -3 would become billions of
    // particles.
    for (int count : {0, -3}) {
        engine.sprites.passes[0].sprites.clear();
        renderer.drawWeather(game, true, count);
        EXPECT_TRUE(queued().empty()) << count;
    }
}

TEST_F(SkyDrawing, CloudShadowLiesLowerLeftByAltitudeAndRainbowIsAsTallAsAsked) {
    Affine2 view = Affine2().translated(-100, -50);
    struct Case {
        Variant variant;
        Slice const *shadow, *cloud;
    } const cases[] = {{178, &Slices::legacy::cloud_frame_1, &Slices::legacy::cloud_frame_0},
                       {179, &Slices::legacy::cloud_frame_3, &Slices::legacy::cloud_frame_2}};
    for (Case const& c : cases) {
        engine.sprites.passes[0].sprites.clear();
        renderer.drawCloud(view, {500, 400}, c.variant, 0.5f, 0.8f);
        ASSERT_EQ(queued().size(), 2u);
        Sprite const& shadow = queued()[0];
        EXPECT_EQ(shadow.slice, c.shadow);
        EXPECT_EQ(shadow.layer, 27);
        // The altitude of 0.5 moves the shadow 0.5 * 250 = 125 to the left and 0.5 * 400 = 200
        // down; the view then takes off 100 and 50, which gives (275, 550).
        EXPECT_EQ(shadow.transform.getTranslation(), (Vector2{500 - 125 - 100, 400 + 200 - 50}));
        EXPECT_EQ(shadow.transform.getScale(), (Vector2{13, 13}));
        EXPECT_EQ(shadow.color >> 24, 102u); // trunc(0.5 * 0.8 * 255)
        EXPECT_EQ(shadow.anchor, CenterX | CenterY);
        Sprite const& cloud = queued()[1];
        EXPECT_EQ(cloud.slice, c.cloud);
        EXPECT_EQ(cloud.layer, 31);
        EXPECT_EQ(cloud.transform.getTranslation(), (Vector2{400, 350}));
        EXPECT_EQ(cloud.transform.getScale(), (Vector2{5, 5}));
        EXPECT_EQ(cloud.color >> 24, 204u); // trunc(0.8 * 255)
        EXPECT_EQ(cloud.anchor, CenterX | CenterY);
    }

    engine.sprites.passes[0].sprites.clear();
    Slice const& rainbow = *renderer.rainbow;
    renderer.drawRainbow(view, {500, 400}, 512);
    ASSERT_EQ(queued().size(), 1u);
    Sprite const& s = queued()[0];
    EXPECT_EQ(s.layer, 30);
    EXPECT_EQ(s.color, 0xffffffffu);
    // The scale is the asked height over the height of the untrimmed picture, so multiplying the
    // two back together has to give 512.
    EXPECT_FLOAT_EQ(s.transform.getScale().y * float(rainbow.sourceHeight), 512);
    EXPECT_EQ(s.transform.getTranslation(), (Vector2{400, 350}));
}

TEST_F(SkyDrawing, RainbowBandsRunOnToTheFootOfTheHeightTheyAreDrawnTo) {
    // Stretched to the level's height, bands that stop short of the picture's
    // foot end in a hard line above the bottom of the level.
    AtlasPixels const art;
    ASSERT_TRUE(art.decoded());
    Slice const& rainbow = *renderer.rainbow;
    // The slice holds only the trimmed part of the picture. Its last row is the picture's foot
    // only if nothing was trimmed off below, so this is settled before that row is read.
    ASSERT_EQ(rainbow.trimY + rainbow.height, rainbow.sourceHeight);
    int banded = 0;
    for (int x = 0; x < rainbow.width; ++x)
        banded += art.at(rainbow, x, rainbow.height - 1)[3] >= 100;
    // Six bands, each a few pixels wide, cross the foot on either side.
    EXPECT_GE(banded, 2 * 6 * 4);
}

}
