#include "Common/Realtime.h"
#include "game/data/Slices.h"
#include "game/shell/Globals.h"
#include "tests/drawing/AtlasPixels.h"
#include "tests/flow/BackBufferPicture.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the player sees of the credits, the campaign map and the main menu,
// read from the back buffer in a game run from its own event entry point: the
// credits show their black page where the main menu showed the farm, the map
// shows its own painted picture, not the farm behind the menu, and the menu's
// bands show no seam where their pieces meet.
namespace {

using ScreenPictures = PlayedGame;

// The frame that opens a screen still draws the one before; a few more and the
// new screen's picture is the one shown.
constexpr int SettleFrames = 5;

// Runs check on the back buffer once the screen has been drawn for a few frames.
// A step runs before a frame, so the back buffer then holds the frame before.
Step whenShown(std::string name, AppScreen screen, std::function<void(BackBufferPicture const&)> check) {
    auto frames = std::make_shared<int>(0);
    return {std::move(name), [=] {
                if (appScreen != screen)
                    return false;
                if (++*frames < SettleFrames)
                    return false;
                check(readBackBuffer());
                return true;
            }};
}

// The share of a grid of map points where the back buffer shows the map
// picture's own colour, the picture fitted whole to the screen and centred.
float mapPictureShare(BackBufferPicture const& shown, AtlasPixels const& art) {
    Slice const& map = Slices::legacy::map_frame_0;
    Vector2 const screen = engine.screen.size;
    Vector2 const size(float(map.sourceWidth), float(map.sourceHeight));
    float const scale = std::min(screen.x / size.x, screen.y / size.y);
    Vector2 const origin = (screen - size * scale) * 0.5f;
    int points = 0, matching = 0;
    for (int y = map.trimY + 10; y < map.trimY + map.height; y += 20)
        for (int x = map.trimX + 10; x < map.trimX + map.width; x += 20) {
            std::array<uint8_t, 4> const painted = art.at(map, x - map.trimX, y - map.trimY);
            std::array<uint8_t, 3> const seen = shown.at(origin + Vector2(float(x) + 0.5f, float(y) + 0.5f) * scale);
            points += 1;
            matching += sameColour({painted[0], painted[1], painted[2]}, seen);
        }
    return float(matching) / float(points);
}

}

TEST_F(ScreenPictures, CreditsShowTheirBlackPageAndTheMapItsPainting) {
    AtlasPixels const art;
    ASSERT_TRUE(art.decoded());
    // The screens' clock moves one sixtieth per frame, so the credits have scrolled
    // as far on a busy machine as on an idle one.
    Realtime::steadyStep = 1.0 / 60.0;
    float menuBlack = -1, creditsBlack = -1, mapShare = -1;
    play({whenShown("the main menu shows", AppScreen::MainMenu,
                    [&](BackBufferPicture const& p) {
                        menuBlack = p.nearBlackShare();
                        click(mainMenu.rowPosition(1) + Vector2(400, 30));
                    }),
          whenShown("the credits show", AppScreen::Credits,
                    [&](BackBufferPicture const& p) {
                        creditsBlack = p.nearBlackShare();
                        press(AppKey::Space);
                    }),
          startOpensTheMap(),
          whenShown("the map shows", AppScreen::CampaignMap,
                    [&](BackBufferPicture const& p) { mapShare = mapPictureShare(p, art); })},
         {});
    Realtime::steadyStep = 0;
    // Markers, path dots and the orders note hide about a tenth of the map's
    // points; the farm behind the menu matches almost none of them.
    EXPECT_LT(menuBlack, 0.25f) << "the main menu is mostly black";
    EXPECT_GT(creditsBlack, 0.9f) << "the credits show the picture before them";
    EXPECT_GT(mapShare, 0.5f) << "the map's painting does not show";
}

TEST_F(ScreenPictures, MainMenuBandsRunEvenAcrossTheirJoins) {
    // Colours a step either side of each place two pieces of the menu meet;
    // the joins must not show.
    struct Join {
        std::string where;
        std::array<std::array<uint8_t, 3>, 3> seen;
    };
    std::vector<Join> joins;
    play({whenShown("the main menu shows", AppScreen::MainMenu,
                    [&](BackBufferPicture const& p) {
                        Vector2 const screen = engine.screen.size;
                        float const s = std::min(screen.x / 800, screen.y / 600);
                        Vector2 const origin = (screen - Vector2(800, 600) * s) * 0.5f;
                        auto look = [&](std::string where, Vector2 at, Vector2 across) {
                            joins.push_back({std::move(where),
                                             {p.at(origin + (at - across) * s), p.at(origin + at * s),
                                              p.at(origin + (at + across) * s)}});
                        };
                        for (int r = 0; r < 3; ++r) {
                            MainMenu::Piece const& label = mainMenu.rows[size_t(r)].label;
                            float const y = mainMenu.rowPosition(r).y + 6;
                            float const right = label.x + float(label.frames[0]->sourceWidth) * label.scale.x;
                            look("row " + std::to_string(r) + " left", {label.x + 0.5f, y}, {4, 0});
                            look("row " + std::to_string(r) + " right", {right - 0.5f, y}, {4, 0});
                        }
                        for (float x : {20.0f, 780.0f})
                            look("the title over the first row", {x, mainMenu.rowPosition(0).y}, {0, 3});
                    })},
         {});
    ASSERT_EQ(joins.size(), 8u);
    for (Join const& j : joins) {
        SCOPED_TRACE(j.where);
        for (int c = 0; c < 3; ++c) {
            EXPECT_LE(std::abs(int(j.seen[1][c]) - int(j.seen[0][c])), 2) << "channel " << c;
            EXPECT_LE(std::abs(int(j.seen[1][c]) - int(j.seen[2][c])), 2) << "channel " << c;
        }
    }
}
