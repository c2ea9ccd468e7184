#include "game/data/Fonts.h"
#include "game/data/Slices.h"
#include "game/render/DrawLayer.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "game/shell/MenuFrames.h"
#include "game/shell/PlayFrame.h"
#include "game/triggers/Trigger.h"
#include "game/world/GameState.h"
#include "tests/scenes/ComicFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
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

// With --debug the key-help line stands at (16, 38) and the status line at
// (16, 16), drawn in that order as DIN labels of size 15, white, on the debug
// text layer; without it neither is drawn.
TEST_F(PlayCaptions, WithDebugTheKeyHelpAndStatusLinesStandTopLeft) {
    engine.fontDin = TextureFont(font_din50);
    openQueue(engine.fontDin.sprites);
    std::vector<Sprite>& din = engine.fontDin.sprites.passes[0].sprites;
    auto debugGlyphs = [&] {
        std::vector<Sprite> glyphs;
        for (Sprite const& g : din)
            if (g.layer == DrawLayer::DebugText)
                glyphs.push_back(g);
        return glyphs;
    };
    TextureFont oracle(font_din50);
    auto label = [&](std::string const& text, Vector2 at) {
        Label l;
        l.text = text;
        l.position = at;
        l.size = 15;
        l.align = Left | Top;
        l.color = 0xffffffff;
        l.layer = DrawLayer::DebugText;
        oracle.draw(l);
        return oracle.glyphSprites;
    };
    // Where each glyph of a label at (0, 0) stands, to find a line's place from any of its glyphs.
    std::map<Slice const*, Vector2> offsets;
    for (char c = ' '; c <= '~'; ++c)
        for (Sprite const& g : label(std::string(1, c), {0, 0}))
            offsets[g.slice] = g.transform.getTranslation();

    drawPlayedCaptions({800, 600});
    EXPECT_TRUE(debugGlyphs().empty()) << "drawn without --debug";

    if (cameraSwitcher.cameras.empty())
        createCameras();
    int32_t const camera = cameraSwitcher.current;
    cameraSwitcher.current = targetTrackCamera;
    parameters.debug = 1;
    din.clear();
    drawPlayedCaptions({800, 600});
    parameters.debug = 0;
    cameraSwitcher.current = camera;

    std::vector<Sprite> const drawn = debugGlyphs();
    std::string const status =
        fmt::format("{}  |  camera {}  |  {} actors, state {}  |  grenades {}  |  sight {}", currentLevel.file,
                    "TargetTrack", game.actors.size(), GameStateName(game.state), game.grenades,
                    game.map.lineWalk == Map::LineWalk::Fixed ? "fixed" : "original");
    std::vector<Sprite> const statusLine = label(status, {16, 16});
    ASSERT_GT(drawn.size(), statusLine.size()) << "no key-help line before the status line";
    size_t const keyHelp = drawn.size() - statusLine.size();
    expectSameGlyphs(drawn, keyHelp, statusLine);
    for (size_t i = 0; i < keyHelp; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(offsets.contains(drawn[i].slice));
        Vector2 const at = drawn[i].transform.getTranslation() - offsets[drawn[i].slice];
        EXPECT_NEAR(at.y, 38, 1e-3f);
        if (i == 0) {
            EXPECT_NEAR(at.x, 16, 1e-3f);
        }
        EXPECT_EQ(drawn[i].transform.getScale(), statusLine[0].transform.getScale());
        EXPECT_EQ(drawn[i].color, 0xffffffffu);
    }
    engine.fontDin = TextureFont();
}
