#include <gtest/gtest.h>

#include "game/render/Renderer.h"
#include "game/shell/Globals.h"
#include "game/weather/WeatherBuilder.h"
#include "tests/world/TestActors.h"

namespace {

// Drawing only queues sprites, so a bare pass without any graphics device will do.
struct SkyDrawing : ::testing::Test {
    SkyDrawing() {
        renderer.load(engine.sprites, engine.fontComic, engine.screen);
        engine.sprites.passes.resize(1);
        engine.sprites.passes[0].capacity = 1000;
        engine.sprites.passes[0].sprites.clear();
        engine.sprites.pass = 0;
        game.map.levelSize = {2000, 1500};
    }
    ~SkyDrawing() override { engine.sprites.passes.clear(); }

    std::vector<Sprite> const& queued() const { return engine.sprites.passes[0].sprites; }

    void drawOnce(Class cls, Variant variant = 0) {
        LevelData::Object object = ObjectBuilder(cls, 1).at({500, 400}).get();
        object.variant = variant;
        createWeatherActor(game, object)->render();
    }

    Game game;
};

TEST_F(SkyDrawing, RainAndSnowStayOnTheScreenWhereverTheCameraIs) {
    for (Class cls : {Class::WeatherEffectRain, Class::WeatherEffectSnow}) {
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
    engine.sprites.passes[0].sprites.clear();
    drawOnce(Class::Cloud, 5);
    EXPECT_TRUE(queued().empty());
}

}
