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
#include <functional>
#include <memory>
#include <string>

// What the player sees of the credits and the campaign map, read from the
// back buffer in a game run from its own event entry point: the credits show
// their black page where the main menu showed the farm, and the map shows its
// own painted picture, not the farm behind the menu.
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
