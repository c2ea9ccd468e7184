#include "game/render/Renderer.h"
#include "game/shell/Globals.h"
#include "game/world/ActorBuilders.h"
#include "tests/world/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// Each creature drawn in a small world; what it queues at the shadow layer
// tells which of the renderer's shadow blobs it stands on.
struct ShadowBlobs : ::testing::Test, TestWorld {
    void SetUp() override {
        renderer.load(engine.sprites, engine.fontComic, engine.screen);
        engine.sprites.passes.clear();
        engine.sprites.passes.emplace_back();
        engine.sprites.passes[0].capacity = 10000;
        engine.sprites.pass = 0;
    }
    void TearDown() override { engine.sprites.passes.clear(); }

    Slice const* shadowOf(Class cls) {
        LevelData::Object const o = object(cls, 1, {400, 400});
        Actor* a = add(cls == Class::Sheep ? buildPropActor(game, o) : buildEnemyActor(game, o), 1);
        link();
        step();
        engine.sprites.passes[0].sprites.clear();
        a->render();
        for (Sprite const& s : engine.sprites.passes[0].sprites)
            if (s.layer == 12)
                return s.slice;
        return nullptr;
    }
};

struct Case {
    char const* name;
    Class cls;
    size_t blob;
};

class CreatureShadow : public ShadowBlobs, public ::testing::WithParamInterface<Case> {};

TEST_P(CreatureShadow, IsTheCreaturesOwnBlob) {
    EXPECT_EQ(shadowOf(GetParam().cls), renderer.shadowBlobs[GetParam().blob].slice);
}

INSTANTIATE_TEST_SUITE_P(Creatures, CreatureShadow,
                         ::testing::Values(Case{"Alien", Class::Alien, 1}, Case{"Sheep", Class::Sheep, 2},
                                           Case{"Robot", Class::Robot, 3}, Case{"Brain", Class::Brain, 4}),
                         [](auto const& info) { return std::string(info.param.name); });

}
