#include "Common/platform/App.h"
#include "game/shell/EntryPoints.h"
#include "game/shell/Globals.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A resize event, in a game run from its own event entry point, refits the
// screen to the window's drawable at the next frame: a screen fit spoiled on
// purpose comes back to the window's pixels.
namespace {

using ResizeEvent = PlayedGame;

Vector2 drawable() { return {float(appWidth()), float(appHeight())}; }

std::vector<Step> resizeScript() {
    return {
        {"the level plays", [] { return appScreen == AppScreen::Playing && game.timer.time > 0.3f; }},
        {"the fit is spoiled and the window says it was resized",
         [] {
             engine.screen.update({80, 60}, 1, {});
             AppEvent resized;
             resized.type = AppEventType::Resized;
             resized.framebufferWidth = appWidth();
             resized.framebufferHeight = appHeight();
             resized.windowWidth = appWidth();
             resized.windowHeight = appHeight();
             event(resized);
             return true;
         }},
        {"the next frame fits the window again",
         [] {
             if (engine.screen.windowSize != drawable())
                 failStep("the screen still fits " + std::to_string(int(engine.screen.windowSize.x)) + " pixels");
             return true;
         }},
    };
}

}

TEST_F(ResizeEvent, TheNextFrameRefitsTheScreenToTheWindow) { play(resizeScript(), {"--level", "grass-2-01"}); }
