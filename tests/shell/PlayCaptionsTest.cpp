#include "game/data/Slices.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "game/shell/MenuFrames.h"
#include "game/shell/PlayFrame.h"
#include "game/triggers/Trigger.h"
#include "tests/scenes/ComicFixture.h"

#include <gtest/gtest.h>

#include <vector>

// Where the captions over a played mission stand on the 800 x 600 screen,
// read from the frame pieces they queue: the keys hint in its corner, the
// world's hint centred a little above the middle, the grenade count and the
// objectives along the top in play, the skip line at the bottom of a scene.
namespace {

struct PlayCaptions : ComicQueue {
    void SetUp() override {
        ComicQueue::SetUp();
        loadLevel(findLevel("grass-2-01"));
    }
    void TearDown() override {
        engine.input.keys[uint32_t(KeyCode::Tab)] = 0;
        keysHintCaption.clear();
        skipCaption.clear();
        objectivesText.clear();
        objectivesCaption.clear();
        currentCampaignItem = nullptr;
        game.clear();
        ComicQueue::TearDown();
    }

    // The outer top-left corner of each caption box, in the order queued;
    // every caption is drawn whole: unscaled and opaque.
    std::vector<Vector2> boxCorners() const {
        std::vector<Vector2> corners;
        for (Sprite const& s : frame())
            if (s.slice == &Slices::legacy::caption_left_top_frame_0) {
                corners.push_back(s.transform.getTranslation());
                EXPECT_EQ(s.transform.getScale(), Vector2(1, 1)) << "box " << corners.size() - 1;
                EXPECT_EQ(s.color, 0xffffffffu) << "box " << corners.size() - 1;
            }
        return corners;
    }

    static Vector2 centredHint() {
        Vector2 const size = game.hintCaption->size();
        return {(800 - size.x) / 2, (600 - size.y) / 2.6f};
    }
};

void expectCorners(std::vector<Vector2> const& got, std::vector<Vector2> const& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << "box " << i;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << "box " << i;
    }
}

Vector2 const grenadeBox{16, 16};

}

TEST_F(PlayCaptions, InPlayTheHintIsCentredAboveTheMiddleAndTheObjectivesStandTopRight) {
    keysHintCaption.setTextWithBreaks("WASD walk.|Space throws.");
    game.hintCaption->setTextWithBreaks("Cross the river|before the guards wake.");
    drawPlayedCaptions({800, 600});
    expectCorners(boxCorners(), {{20, 70}, centredHint(), grenadeBox});

    ASSERT_TRUE(game.winTrigger && game.winTrigger->isObjective());
    engine.input.keys[uint32_t(KeyCode::Tab)] = 1;
    engine.sprites.passes[0].sprites.clear();
    drawPlayedCaptions({800, 600});
    ASSERT_FALSE(objectivesCaption.lines.empty());
    Vector2 const objectives = objectivesCaption.size();
    expectCorners(boxCorners(), {{20, 70}, centredHint(), grenadeBox, {800 - objectives.x - 16, 16}});
}

TEST_F(PlayCaptions, AScenesSkipLineStandsCentredAtTheBottomOnlyWhereItMaySkip) {
    game.hintCaption->setText("Ssssh!");
    game.setState(GameState::Cutscene);
    struct Case {
        char const* scene;
        bool skippable;
    } const cases[] = {{"hq-plan9", true}, {"finale", false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.scene);
        Campaign::Item const item{"hq", c.scene, 1, 1, 0};
        currentCampaignItem = &item;
        engine.sprites.passes[0].sprites.clear();
        drawPlayedCaptions({800, 600});
        if (!c.skippable) {
            expectCorners(boxCorners(), {centredHint()});
            continue;
        }
        ASSERT_EQ(skipCaption.lines, std::vector<std::string>{"Press ESC to skip."});
        Vector2 const skip = skipCaption.size();
        expectCorners(boxCorners(), {centredHint(), {(800 - skip.x) / 2, 600 - skip.y - 24}});
    }
    currentCampaignItem = nullptr;
}

// Around the missions the same bottom line names the hovered level on the map
// and asks for a key at the campaign's end.
TEST_F(PlayCaptions, TheMapsLevelNameAndTheContinueLineStandCentredAtTheBottom) {
    mapLevelCaption.setText("Positive contact");
    continueCaption.setText("Press any key to continue.");
    for (ComicCaption const* caption : {&mapLevelCaption, &continueCaption}) {
        SCOPED_TRACE(caption->lines[0]);
        engine.sprites.passes[0].sprites.clear();
        drawCaptionAtBottom(*caption, {800, 600});
        Vector2 const size = caption->size();
        expectCorners(boxCorners(), {{(800 - size.x) / 2, 600 - size.y - 24}});
    }
    mapLevelCaption.clear();
    continueCaption.clear();
}
