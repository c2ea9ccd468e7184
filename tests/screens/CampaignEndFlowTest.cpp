#include "Common/FileLock.h"
#include "Common/Realtime.h"
#include "game/campaign/Preferences.h"
#include "game/shell/Globals.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The end of the campaign, played through the game's event entry point: the
// final level's marker (locked on a bare start) plays the scene before it and
// its briefing; the level is won; the campaign-completed screen shows, and
// Escape there opens the credits at once; a key on the credits returns to the
// main menu. The second time round the completed screen waits out its 3 s,
// then says "Press any key to continue." and a key opens the credits.
//
// All of it is played as a second copy of the game: the test holds the save's
// lock as the first copy would, so the wins change nothing there.
namespace {

namespace fs = std::filesystem;
using CampaignEndFlow = PlayedGame;

constexpr int FinalMarker = 52;
constexpr char const* FinalLevel = "grass-take-me-to-your-leader-.xml";

std::string bytesOf(fs::path const& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

float sinceOpened() { return float(Realtime::now) - campaignCompletedScreen.openTime; }

// From the main menu to the final level won, its wait for the end screen begun.
std::vector<Step> winTheFinalLevel() {
    return {
        {"START opens the map",
         [] {
             if (appScreen != AppScreen::MainMenu)
                 return false;
             click(mainMenu.rowPosition(0) + Vector2(400, 30));
             return true;
         }},
        {"the final level's marker is clicked",
         [] {
             if (appScreen != AppScreen::CampaignMap)
                 return false;
             click(centre(campaignMapScreen.markerBox(engine.screen.size, FinalMarker)));
             return true;
         }},
        {"the scene before it plays and is skipped",
         [] {
             if (appScreen != AppScreen::Playing) {
                 failStep("the final marker started nothing");
                 return false;
             }
             if (game.state != GameState::Cutscene)
                 return false;
             if (!currentCampaignItem || currentCampaignItem->cutscene != "hq-mothership")
                 failStep("not the scene before the final level");
             press(AppKey::Escape);
             return true;
         }},
        {"a key on its briefing starts it",
         [] {
             if (appScreen == AppScreen::Playing)
                 return false;
             if (appScreen != AppScreen::MissionObjectives || currentLevel.file != FinalLevel)
                 failStep("not the final level's briefing");
             press(AppKey::Space);
             return true;
         }},
        {"the final level is won",
         [] {
             if (appScreen != AppScreen::Playing || game.state != GameState::Playing)
                 return false;
             game.setState(GameState::Completed);
             return true;
         }},
        {"the campaign-completed screen follows the win",
         [] {
             if (appScreen == AppScreen::Playing)
                 return false;
             if (appScreen != AppScreen::CampaignCompleted)
                 failStep("no campaign-completed screen after the final level");
             return true;
         }},
    };
}

std::vector<Step> endingScript() {
    auto frames = std::make_shared<int>(0);
    std::vector<Step> steps = winTheFinalLevel();
    std::vector<Step> const escape = {
        {"Escape during the first 3 s opens the credits",
         [] {
             if (sinceOpened() > 1.5f)
                 failStep("the screen took too long to look at");
             press(AppKey::Escape);
             return true;
         }},
        {"the credits show and stay",
         [=] {
             if (appScreen != AppScreen::Credits) {
                 failStep("Escape did not leave the credits showing");
                 return false;
             }
             if (float(Realtime::now) - creditsScreen.startTime > 1.0f)
                 failStep("the credits did not start their scroll when opened");
             return ++*frames > 10;
         }},
        {"a key on the credits returns to the main menu",
         [] {
             press(AppKey::Space);
             return true;
         }},
    };
    steps.insert(steps.end(), escape.begin(), escape.end());
    for (Step const& s : winTheFinalLevel())
        steps.push_back(s);
    std::vector<Step> const wait = {
        {"the first 3 s a key and a click do nothing",
         [] {
             if (sinceOpened() < 1.0f)
                 return false;
             if (!continueCaption.lines.empty())
                 failStep("the caption shows before 3 s");
             press(AppKey::Space);
             click({400, 300});
             return true;
         }},
        {"after 3 s the caption asks for a key",
         [] {
             if (appScreen != AppScreen::CampaignCompleted) {
                 failStep("a key or click acted within the first 3 s");
                 return false;
             }
             if (sinceOpened() <= 3.0f)
                 return false;
             if (continueCaption.lines != std::vector<std::string>{"Press any key to continue."})
                 return false;
             press(AppKey::Enter);
             return true;
         }},
        {"the key opens the credits",
         [] {
             if (appScreen != AppScreen::Credits) {
                 failStep("the key did not open the credits");
                 return false;
             }
             press(AppKey::Space);
             return true;
         }},
        {"and a key there the main menu",
         [] {
             if (appScreen != AppScreen::MainMenu)
                 failStep("the credits did not return to the main menu");
             return true;
         }},
    };
    steps.insert(steps.end(), wait.begin(), wait.end());
    return steps;
}

}

TEST_F(CampaignEndFlow, TheFinalWinShowsTheCampaignsEndThenTheCreditsThenTheMainMenu) {
    fs::path const save = progressFile();
    {
        Preferences created;
        ASSERT_TRUE(created.open(save));
    }
    // A lock of the test's own conflicts with the game's as another copy's would.
    FileLock held;
    ASSERT_EQ(held.take(save), FileLock::Result::Taken);
    std::string const before = bytesOf(save);
    ASSERT_FALSE(before.empty());

    testing::internal::CaptureStderr();
    std::vector<AppScreen> const screens = play(endingScript(), {});
    std::string const err = testing::internal::GetCapturedStderr();
    std::string const inUse =
        "Progress will not be saved: '" + save.string() + "' is in use by another copy of the game.\n";
    size_t const told = err.find(inUse);
    EXPECT_NE(told, std::string::npos) << err;
    EXPECT_EQ(err.find(inUse, told + 1), std::string::npos) << "said once: " << err;
    EXPECT_TRUE(bytesOf(save) == before) << "the second copy's wins are not saved";
    using S = AppScreen;
    std::vector<AppScreen> const round = {S::MainMenu, S::CampaignMap,       S::Playing, S::MissionObjectives,
                                          S::Playing,  S::CampaignCompleted, S::Credits};
    std::vector<AppScreen> expected = round;
    expected.insert(expected.end(), round.begin(), round.end());
    expected.push_back(S::MainMenu);
    EXPECT_EQ(screens, expected);
}
