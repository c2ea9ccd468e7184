#include "Common/Realtime.h"
#include "Common/platform/Gfx.h"
#include "game/shell/Globals.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

// The music each screen asks for, heard through a game run from its own event
// entry point: a level played, paused, won and debriefed, the next one briefed
// and lost, the map, the main menu and the credits, and the campaign's final
// level won up to its end screen and the credits after it. Each of those
// screens also draws itself on every frame it stays.
namespace {

using ScreenMusic = PlayedGame;

constexpr int FinalMarker = 52;
constexpr uint32_t KeyN = 'N';
constexpr uint32_t Stop = 0xffffffffu;

// What a frame's music follows: its screen, the world's state and the debriefing's outcome.
struct Moment {
    AppScreen screen;
    GameState state;
    bool success;
    bool operator==(Moment const&) const = default;
};

struct Request {
    std::string row;
    uint32_t sound; // Stop for none
    bool loop;
};

// The track each screen asks for, by the sound table's numbers.
Request expected(Moment m) {
    switch (m.screen) {
    case AppScreen::MainMenu:
        return {"main menu", 1180, true};
    case AppScreen::CampaignMap:
        return {"campaign map", 1180, true};
    case AppScreen::Credits:
        return {"credits", 1180, true};
    case AppScreen::Playing:
        if (m.state == GameState::Completed || m.state == GameState::CutsceneCompleted)
            return {"playing, won", 1178, false};
        return {"playing", Stop, false};
    case AppScreen::AbortPrompt:
        return {"abort prompt", Stop, false};
    case AppScreen::CampaignCompleted:
        return {"campaign completed", 1178, false};
    case AppScreen::MissionObjectives:
        return {"briefing", 1179, false};
    case AppScreen::MissionEnd:
        return m.success ? Request{"debriefing, won", 1178, false} : Request{"debriefing, lost", 1177, false};
    }
    return {"?", Stop, false};
}

Moment now() { return {appScreen, game.state, missionEndScreen.success}; }

std::unique_ptr<Moment> before;
std::set<std::string> heard;
std::set<std::string> wrong;
std::set<std::string> undrawn;
uint64_t drawsBefore = 0;
// Putting the back buffer on the window is one draw; a screen that stays adds its own.
constexpr uint64_t PresentDraws = 1;

// A frame that starts and ends on the same moment chose its music for it,
// and drew that screen.
void noteMusic() {
    Moment const m = now();
    if (before && *before == m) {
        Request const want = expected(m);
        MusicTrack const& got = engine.music.requested.track;
        bool const right = want.sound == Stop ? got.sound == MusicTrack::none
                                              : got.sound == want.sound && got.loop == want.loop && got.volume == 0.5f;
        heard.insert(want.row);
        if (gfx::stats().draws - drawsBefore <= PresentDraws)
            undrawn.insert(want.row);
        if (!right)
            wrong.insert(want.row + ": asked for " + std::to_string(got.sound) + (got.loop ? " looped" : ""));
    }
    before = std::make_unique<Moment>(m);
    drawsBefore = gfx::stats().draws;
}

// Waits some frames on a screen, then does what leaves it.
Step on(std::string name, AppScreen screen, std::function<void()> leave) {
    auto frames = std::make_shared<int>(0);
    return {std::move(name), [=] {
                if (appScreen != screen)
                    return false;
                if (++*frames < 6)
                    return false;
                leave();
                return true;
            }};
}

Step winOrLose(std::string name, GameState end) {
    return {std::move(name), [=] {
                if (appScreen != AppScreen::Playing || game.state != GameState::Playing || game.timer.time < 0.2f)
                    return false;
                game.setState(end);
                return true;
            }};
}

std::vector<Step> musicScript() {
    auto pressLater = [](uint32_t code) { return [=] { press(code); }; };
    return {
        {"the level plays", [] { return appScreen == AppScreen::Playing && game.timer.time > 0.3f; }},
        {"Escape opens the prompt",
         [] {
             press(AppKey::Escape);
             return true;
         }},
        on("the prompt is answered no", AppScreen::AbortPrompt, pressLater(KeyN)),
        winOrLose("the level is won", GameState::Completed),
        {"the won debriefing is dismissed",
         [] {
             if (appScreen != AppScreen::MissionEnd || float(Realtime::now) - missionEndScreen.openTime < 0.5f)
                 return false;
             press(AppKey::Space);
             return true;
         }},
        // The briefing is one button over the whole screen, from its top left corner.
        on("the next level's briefing is clicked away at its corner", AppScreen::MissionObjectives,
           [] {
               click({0, 0});
           }),
        {"the click left the briefing",
         [] {
             if (appScreen == AppScreen::MissionObjectives)
                 failStep("a click at the corner missed the briefing");
             return true;
         }},
        winOrLose("the next level is lost", GameState::Failed),
        on("Escape leaves the lost debriefing", AppScreen::MissionEnd, pressLater(AppKey::Escape)),
        on("Escape leaves the map", AppScreen::CampaignMap, pressLater(AppKey::Escape)),
        on("the main menu opens the credits", AppScreen::MainMenu,
           [] { click(mainMenu.rowPosition(1) + Vector2(400, 30)); }),
        on("Escape leaves the credits", AppScreen::Credits, pressLater(AppKey::Escape)),
        on("the main menu opens the map", AppScreen::MainMenu,
           [] { click(mainMenu.rowPosition(0) + Vector2(400, 30)); }),
        on("the final level's marker is clicked", AppScreen::CampaignMap,
           [] { click(centre(campaignMapScreen.markerBox(engine.screen.size, FinalMarker))); }),
        {"the scene before it plays and is skipped",
         [] {
             if (appScreen != AppScreen::Playing || game.state != GameState::Cutscene || game.timer.time < 0.2f)
                 return false;
             press(AppKey::Escape);
             return true;
         }},
        on("the final briefing is dismissed", AppScreen::MissionObjectives, pressLater(AppKey::Space)),
        winOrLose("the final level is won", GameState::Completed),
        on("Escape leaves the campaign's end", AppScreen::CampaignCompleted, pressLater(AppKey::Escape)),
        on("the credits show", AppScreen::Credits, [] {}),
    };
}

}

TEST_F(ScreenMusic, EachScreenAsksForItsOwnTrackAfterAWinALossAndTheCampaignsEnd) {
    std::vector<AppScreen> const screens = play(musicScript(), {"--level", "grass-2-01"}, noteMusic);
    using S = AppScreen;
    std::vector<AppScreen> const path = {
        S::Playing,           S::AbortPrompt, S::Playing,     S::MissionEnd,        S::MissionObjectives,
        S::Playing,           S::MissionEnd,  S::CampaignMap, S::MainMenu,          S::Credits,
        S::MainMenu,          S::CampaignMap, S::Playing,     S::MissionObjectives, S::Playing,
        S::CampaignCompleted, S::Credits};
    EXPECT_EQ(screens, path);
    EXPECT_EQ(wrong, std::set<std::string>{});
    std::set<std::string> const rows = {
        "main menu",    "campaign map",       "credits",  "playing",         "playing, won",
        "abort prompt", "campaign completed", "briefing", "debriefing, won", "debriefing, lost"};
    EXPECT_EQ(heard, rows) << "a screen of the table was not heard long enough to judge";
    EXPECT_EQ(undrawn, std::set<std::string>{}) << "a frame that stayed on these screens drew nothing of them";
}
