/*
 * Draws one creature of each kind and compares the slice it queues at the shadow layer with the
 * renderer's blob at the index listed for its class. The creature must be added, linked and
 * stepped once before it is drawn.
 */
#include "game/render/Renderer.h"
#include "game/world/ActorBuilders.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/world/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// Each creature drawn in a small world; what it queues at the shadow layer
// tells which of the renderer's shadow blobs it stands on.
struct ShadowBlobs : ScreenQueue, TestWorld {
    // A sheep is built as a prop and the others as enemies. The queue is emptied after the step,
    // so the first sprite at layer 12 comes from this render; null means it casts no shadow.
    Slice const* shadowOf(Class cls) {
        LevelData::Object const o = object(cls, 1, {400, 400});
        Actor* a = add(cls == Class::Sheep ? buildPropActor(game, o) : buildEnemyActor(game, o), 1);
        link();
        step();
        queued().clear();
        a->render();
        for (Sprite const& s : queued())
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
