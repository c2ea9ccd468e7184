/*
 * Checks speech bubbles by the sprites they leave in the frame. The first test drives a bare
 * Speech with explicit times, so fades and limits are exact; the second steps a world and renders
 * a soldier and a figure with speech hidden and shown.
 */
#include "ComicFixture.h"

#include "game/squad/RecruitImpostor.h"
#include "game/units/Speech.h"
#include "tests/world/TestWorld.h"

#include <algorithm>

namespace {

// Counts by layer, so a speaker's own sprites on other layers don't disturb the total.
int bubblePieces(std::vector<Sprite> const& sprites) {
    return int(std::count_if(sprites.begin(), sprites.end(), [](Sprite const& s) { return s.layer == 33; }));
}

}

TEST_F(ComicQueue, ABubbleFadesInAndOutOverItsTime) {
    // The start counts and the end does not: at 0 the pieces are drawn with alpha 0, at 3 nothing
    // is. Half of 255 is expected 0.06 after the start but 0.11 before the end.
    struct Case {
        float now;
        int alpha; // -1: not drawn
    } const cases[] = {
        {-0.01f, -1}, {0, 0}, {0.06f, 127}, {1, 255}, {2.89f, 127}, {3, -1},
    };
    Speech speech;
    speech.say("Bring 'em on!", 0, 3);
    for (Case const& c : cases) {
        SetUp();
        speech.render(Affine2(), {100, 100}, c.now);
        if (c.alpha < 0) {
            EXPECT_TRUE(frame().empty()) << c.now;
            continue;
        }
        // Must stop the test on failure, since the next line reads the first sprite.
        ASSERT_EQ(bubblePieces(frame()), 10) << c.now;
        EXPECT_EQ(frame()[0].color >> 24, uint32_t(c.alpha)) << c.now;
    }
    speech.stop();
    SetUp();
    speech.render(Affine2(), {100, 100}, 1);
    EXPECT_TRUE(frame().empty());

    // Said later, it shows from then on for its time.
    speech.say("Over here!", 10, 2);
    EXPECT_FALSE(speech.isShowing(9.99f));
    EXPECT_TRUE(speech.isShowing(10.5f));
    EXPECT_FALSE(speech.isShowing(12.0f));
}

TEST_F(ComicQueue, SoldiersHideTheirBubblesOnOtherScreensButFiguresDoNot) {
    TestWorld w;
    Recruit& soldier = w.addRecruit({200, 200});
    auto figure = std::make_unique<RecruitImpostor>(w.game, w.object(Class::RecruitImpostor, 7, {300, 200}));
    figure->place();
    RecruitImpostor* impostor = w.add(std::move(figure), 7);
    w.link();
    w.step();
    soldier.say("Ssssh!", 3);
    impostor->say("Welcome to Earth!", 3);
    w.step(10);
    for (bool hidden : {false, true}) {
        SetUp();
        w.game.speechHidden = hidden ? 1 : 0;
        soldier.render();
        EXPECT_EQ(bubblePieces(frame()), hidden ? 0 : 10);
        SetUp();
        impostor->render();
        EXPECT_EQ(bubblePieces(frame()), 10);
    }
}
