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
#include <functional>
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
// The 3 s are the screen's own frame clock: a round whose first keys a slow
// frame carried past them is played again.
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

// Whether the frame just run came within the screen's first 3 s. A step runs
// before the frame's clock moves on, so it sees the time of the frame that
// took the keys it pressed a step earlier.
bool lastFrameWasQuiet() { return sinceOpened() <= CampaignCompletedScreen::QuietTime; }

// A round whose keys a slow frame carried past the first 3 s cannot tell
// them from keys after it; such a round is played again.
constexpr int Attempts = 5;

struct Round {
    bool settled = false; // a round was judged; the rest pass
    bool late = false;    // this round's first keys came after 3 s
    int played = 0;       // rounds played, each one pass of the screens
};

// From the main menu to the final level won; onOpen presses the first keys
// on the campaign-completed screen, in the step that sees it open.
std::vector<Step> winTheFinalLevel(std::function<void()> onOpen) {
    return {
        startOpensTheMap(),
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
         [=] {
             if (appScreen == AppScreen::Playing)
                 return false;
             if (appScreen != AppScreen::CampaignCompleted)
                 failStep("no campaign-completed screen after the final level");
             onOpen();
             return true;
         }},
    };
}

// Escape on the screen's first frame opens the credits at once.
std::vector<Step> escapeRound(std::shared_ptr<Round> round) {
    auto frames = std::make_shared<int>(0);
    auto opened = std::make_shared<float>(0.0f);
    std::vector<Step> steps = winTheFinalLevel([] { press(AppKey::Escape); });
    std::vector<Step> const escape = {
        {"Escape during the first 3 s opens the credits",
         [=] {
             if (appScreen != AppScreen::Credits) {
                 failStep("Escape did not open the credits at once");
                 return false;
             }
             round->late = !lastFrameWasQuiet();
             *opened = float(Realtime::now);
             *frames = 0;
             return true;
         }},
        {"the credits show and stay",
         [=] {
             if (appScreen != AppScreen::Credits) {
                 failStep("Escape did not leave the credits showing");
                 return false;
             }
             if (creditsScreen.startTime != *opened)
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
    return steps;
}

// Keys and clicks through the first 2 s do nothing and no caption shows
// while the first 3 s last; then the caption asks for a key, which opens
// the credits, and a key there the main menu.
std::vector<Step> waitRound(std::shared_ptr<Round> round) {
    auto keysAndClick = [] {
        press(AppKey::Space);
        click({400, 300});
    };
    std::vector<Step> steps = winTheFinalLevel(keysAndClick);
    std::vector<Step> const wait = {
        {"the first 3 s a key and a click do nothing",
         [=] {
             if (appScreen != AppScreen::CampaignCompleted) {
                 if (lastFrameWasQuiet())
                     failStep("a key or click acted within the first 3 s");
                 round->late = true;
                 return true;
             }
             if (lastFrameWasQuiet() && !continueCaption.lines.empty())
                 failStep("the caption shows before 3 s");
             if (sinceOpened() >= 2.0f)
                 return true;
             keysAndClick();
             return false;
         }},
        {"after 3 s the caption asks for a key",
         [=] {
             if (round->late)
                 return true;
             if (appScreen != AppScreen::CampaignCompleted) {
                 failStep("a key or click acted within the first 3 s");
                 return false;
             }
             if (lastFrameWasQuiet()) {
                 if (!continueCaption.lines.empty())
                     failStep("the caption shows before 3 s");
                 return false;
             }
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

// Plays a round until one is judged within its first 3 s; the rounds after
// that one pass without a frame's input.
void playUntilJudged(std::vector<Step>& script, std::string const& name,
                     std::function<std::vector<Step>(std::shared_ptr<Round>)> const& makeRound,
                     std::shared_ptr<Round> round) {
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::vector<Step> steps = makeRound(round);
        steps.insert(steps.begin(), Step{name + " begins", [=] {
                                             ++round->played;
                                             round->late = false;
                                             return true;
                                         }});
        steps.push_back({name + " is judged", [=] {
                             round->settled = !round->late;
                             if (!round->settled && attempt == Attempts - 1)
                                 failStep("every round's first keys came after 3 s");
                             return true;
                         }});
        for (Step& s : steps)
            script.push_back({s.name, [=, run = s.run] { return round->settled || run(); }});
    }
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
    auto const escapes = std::make_shared<Round>();
    auto const waits = std::make_shared<Round>();
    std::vector<Step> script;
    playUntilJudged(script, "the Escape round", escapeRound, escapes);
    playUntilJudged(script, "the waiting round", waitRound, waits);
    std::vector<AppScreen> const screens = play(script, {});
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
    std::vector<AppScreen> expected;
    for (int i = 0; i < escapes->played + waits->played; ++i)
        expected.insert(expected.end(), round.begin(), round.end());
    expected.push_back(S::MainMenu);
    EXPECT_EQ(screens, expected);
}
