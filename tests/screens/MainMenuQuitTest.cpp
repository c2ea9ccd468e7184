#include "Common/platform/App.h"
#include "game/shell/Globals.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

// QUIT on the main menu, clicked in a game run from its own event entry
// point, ends the game after the frame that saw the click.
namespace {

using ScreenFlow = PlayedGame;

bool clicked = false;
bool quitAfterTheClick = false;

}

TEST_F(ScreenFlow, QuitOnTheMainMenuEndsTheGameAfterThatFrame) {
    std::vector<Step> const script = {{"QUIT is clicked", [] {
                                           if (appScreen != AppScreen::MainMenu)
                                               return false;
                                           click(mainMenu.rowPosition(2) + Vector2(400, 30));
                                           clicked = true;
                                           return true;
                                       }}};
    // Once the script is done it asks to quit before the next frame: only the
    // click's own frame can show the game's quit.
    auto const afterFrame = [] {
        if (!clicked)
            return;
        quitAfterTheClick = quitRequested();
        clicked = false;
    };
    // A run this short can end while the shader cache's writer thread is still
    // at work, and the sanitizer's leak check at exit trips over that thread.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    std::vector<AppScreen> const screens = play(script, {}, afterFrame);
    EXPECT_EQ(screens, std::vector<AppScreen>{AppScreen::MainMenu});
    EXPECT_TRUE(quitAfterTheClick);
}
