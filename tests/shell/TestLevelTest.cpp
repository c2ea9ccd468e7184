#include "Common/platform/AppEvent.h"
#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/shell/Frame.h"
#include "game/shell/Globals.h"
#include "game/sound/PositionalSound.h"
#include "game/squad/Recruit.h"
#include "tests/flow/BackBufferPicture.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/HeldSoldier.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"
#include "tests/flow/SavedRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The built-in test level, played with --test in a game run from its own
// event entry point: a button held from the first frame fires at once, and
// won or lost, it starts again on the next frame, with no
// debriefing and nothing saved.
namespace {

using TestLevel = PlayedGame;

// A grenade count no level starts with marks the world as played on.
constexpr int Hoarded = 1000;

// Ends the level once it has played a while, with the mark set.
Step ends(std::string name, GameState end) {
    return {std::move(name), [=] {
                if (appScreen != AppScreen::Playing || game.state != GameState::Playing || game.timer.time < 0.3f)
                    return false;
                game.grenades = Hoarded;
                game.setState(end);
                return true;
            }};
}

// The frame after the end already plays the level from its start.
Step restartsAtOnce(std::string name) {
    return {std::move(name), [] {
                if (appScreen != AppScreen::Playing || game.state != GameState::Playing || game.grenades == Hoarded)
                    failStep("the frame after the end did not start the level again");
                return true;
            }};
}

// The frame shows each soldier over the ground: around the point where it
// stands, much of the picture differs from that ground drawn alone.
Step soldiersShow() {
    return {"each soldier shows where it stands", [] {
                BackBufferPicture const shown = readBackBuffer();
                beginScreenPass();
                renderer.renderMap(game.tilemap, game.view, DrawLayer::Ground);
                endScreenPass();
                BackBufferPicture const ground = readBackBuffer();
                int soldiers = 0;
                for (auto const& actor : game.actors) {
                    if (actor->kind() != ActorKind::Recruit)
                        continue;
                    ++soldiers;
                    Vector2 const p = game.view.apply(actor->getBody()->getPosition());
                    int points = 0, differing = 0;
                    for (float dy = -8; dy <= 8; dy += 2)
                        for (float dx = -8; dx <= 8; dx += 2) {
                            ++points;
                            differing += !sameColour(shown.at(p + Vector2(dx, dy)), ground.at(p + Vector2(dx, dy)));
                        }
                    if (differing * 4 < points)
                        failStep("only " + std::to_string(differing) + " of " + std::to_string(points) +
                                 " points round a soldier differ from the bare ground");
                }
                if (soldiers == 0)
                    failStep("no soldier stands in the test level");
                return true;
            }};
}

std::vector<Step> testLevelScript() {
    return {
        // No menu click came before, so a button held from the first frame fires at once.
        {"the left button is held from the first frame",
         [] {
             moveMouse({100, 100});
             mouse(AppEventType::MouseDown, {100, 100});
             return true;
         }},
        {"the held soldier fires at once",
         [] {
             if (!heldSoldier() || !heldSoldier()->isShooting())
                 failStep("the first frame's held button did not fire");
             mouse(AppEventType::MouseUp, {100, 100});
             return true;
         }},
        {"sounds are heard from the world point under the screen's centre",
         [] {
             Affine2 screenToWorld = game.view;
             screenToWorld.inv();
             Vector2 const centre = screenToWorld.apply(engine.screen.size * 0.5f);
             Vector2 const listener = SoundListener();
             if (std::abs(listener.x - centre.x) > 0.01f || std::abs(listener.y - centre.y) > 0.01f)
                 failStep("the listener is at " + std::to_string(listener.x) + ", " + std::to_string(listener.y));
             return true;
         }},
        soldiersShow(),
        ends("the test level is won", GameState::Completed),
        restartsAtOnce("the won test level starts again"),
        ends("the test level is lost", GameState::Failed),
        restartsAtOnce("the lost test level starts again"),
    };
}

}

TEST_F(TestLevel, WonOrLostItStartsAgainAtOnceWithoutADebriefingOrASave) {
    std::vector<AppScreen> const screens = play(testLevelScript(), {"--test"});
    EXPECT_EQ(screens, std::vector<AppScreen>{AppScreen::Playing});
    EXPECT_EQ(savedRows(progressFile(), "SELECT count(*) FROM progress"), std::vector<std::string>{"0"});
    EXPECT_EQ(savedRows(progressFile(), "SELECT count(*) FROM recruits"), std::vector<std::string>{"0"});
}
