/*
 * Drives the game through a list of scripted steps and writes PNG files of its screens on the way.
 * The steps click, press keys and wait, while afterFrame is handed to play as a callback and
 * decides when a picture is due. The two sides meet in the saved list: save appends a name, and
 * the waiting steps watch its length before the script moves on.
 */
#include "Common/platform/Gfx.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

// Walks the menus as a player would and saves the back buffer of the 60th
// frame of the map, a briefing and a debriefing into BRAKMOOR_PICTURES, as
// the game's own screenshots do. Run with BRAKMOOR_SCREENSHOT_STEADY=1 the
// frames, and so the pictures, are the same on every run.
namespace {

constexpr int ShownFrame = 60;

AppScreen counted = AppScreen::MainMenu;
int framesShown = 0;
std::vector<std::string> saved;

std::string const& folder() {
    static std::string const path = std::getenv("BRAKMOOR_PICTURES") ? std::getenv("BRAKMOOR_PICTURES") : ".";
    return path;
}

void save(char const* name) {
    int32_t width = 0, height = 0;
    gfx::imageSize(engine.backBuffer.image, &width, &height);
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
    gfx::readPixels(engine.backBuffer.attachments, 0, 0, width, height, pixels.data());
    // Starts at byte 3, the alpha of the first RGBA pixel, and makes the picture opaque whatever
    // alpha was read back.
    for (size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    std::string const path = folder() + "/" + name + ".png";
    EXPECT_TRUE(stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) << path;
    // Recorded even when the write fails, because EXPECT_TRUE does not stop the test and the
    // script waits on this count.
    saved.push_back(name);
}

// After each frame: the frames of the current screen, and the pictures due.
void afterFrame() {
    // The first frame of a new screen resets the count to 0 and is then counted as 1 just below.
    if (appScreen != counted) {
        counted = appScreen;
        framesShown = 0;
    }
    // Testing for equality gives at most one picture per stay on a screen, however long it lasts.
    if (++framesShown != ShownFrame)
        return;
    // The script returns to the map after the briefing. Without the empty check a long second stay
    // would save it again and satisfy the wait for the debriefing too early.
    if (appScreen == AppScreen::CampaignMap && saved.empty())
        save("map");
    else if (appScreen == AppScreen::MissionObjectives)
        save("briefing");
    else if (appScreen == AppScreen::MissionEnd)
        save("debriefing");
}

bool savedCount(size_t n) { return saved.size() >= n; }

}

TEST_F(PlayedGame, SavesTheMapBriefingAndDebriefing) {
    int menuFrames = 0;
    std::vector<Step> steps{
        {"the main menu shows", [&] { return appScreen == AppScreen::MainMenu && ++menuFrames > 5; }},
        {"START opens the map",
         [] {
             click(mainMenu.rowPosition(0) + Vector2(400, 30));
             return true;
         }},
        {"the map is saved", [] { return savedCount(1); }},
        {"a locked marker opens its briefing",
         [] {
             click(centre(campaignMapScreen.markerBox(engine.screen.size, 2)));
             return true;
         }},
        {"the briefing is saved", [] { return savedCount(2); }},
        {"Escape goes back to the map",
         [] {
             press(AppKey::Escape);
             return true;
         }},
        {"the tutorial marker plays",
         [] {
             // Returning false holds the click back until Escape has really brought the map up.
             if (appScreen != AppScreen::CampaignMap)
                 return false;
             click(centre(campaignMapScreen.markerBox(engine.screen.size, 0)));
             return true;
         }},
        {"the tutorial is won",
         [] {
             if (appScreen != AppScreen::Playing)
                 return false;
             finishMission(true);
             return true;
         }},
        {"the debriefing is saved", [] { return savedCount(3); }},
    };
    play(steps, {}, afterFrame);
    EXPECT_EQ(saved, (std::vector<std::string>{"map", "briefing", "debriefing"}));
}
