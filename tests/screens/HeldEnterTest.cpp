#include "Common/Realtime.h"
#include "game/shell/Globals.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A held Enter in a game run from its own event entry point: its repeats
// click the hovered button of the main menu and of the campaign map again,
// but none of the whole-screen pages (credits, briefing, campaign completed,
// debriefing) goes away on them, however the mouse moves over it; a fresh
// Enter dismisses each.
namespace {

using HeldEnter = PlayedGame;

constexpr int FinalMarker = 52;
// Frames of repeats, with the mouse moving, that a page must stay through.
constexpr int RepeatFrames = 10;
// A screen that a click or key leaves does so on the next frame; a few more
// are allowed.
constexpr int LeaveFrames = 5;

void repeatEnter() { key(AppEventType::KeyDown, AppKey::Enter, true); }

// The step after one that should have left `from` for `to`.
Step leadsTo(std::string name, AppScreen from, AppScreen to) {
    auto frames = std::make_shared<int>(0);
    return {std::move(name), [=] {
                if (appScreen == from) {
                    if (++*frames > LeaveFrames)
                        failStep("still on the screen it should have left");
                    return false;
                }
                if (appScreen != to)
                    failStep("another screen followed");
                return true;
            }};
}

// A repeat of a held Enter over a button of a menu screen clicks it.
Step repeatOver(std::string name, AppScreen screen, std::function<Vector2()> where) {
    auto frames = std::make_shared<int>(0);
    return {std::move(name), [=] {
                if (appScreen != screen || ++*frames < LeaveFrames)
                    return false;
                moveMouse(where());
                repeatEnter();
                return true;
            }};
}

struct Page {
    char const* name;
    AppScreen screen;
    // When the page takes input at all; before then the repeats go on.
    std::function<bool()> ready;
    AppScreen after;
};

std::vector<Step> heldEnterOn(Page const& page) {
    auto frames = std::make_shared<int>(0);
    auto shown = std::make_shared<bool>(false);
    std::string const name = page.name;
    return {
        {name + ": the repeats of a held Enter leave it showing",
         [=] {
             if (appScreen != page.screen) {
                 if (*shown)
                     failStep("a repeat dismissed the page");
                 return false;
             }
             *shown = true;
             if (!page.ready()) {
                 repeatEnter();
                 return false;
             }
             // The page is under the pointer wherever it moves.
             moveMouse({400.0f + float(*frames % 2), 300});
             repeatEnter();
             return ++*frames > RepeatFrames;
         }},
        {name + ": a fresh Enter dismisses it",
         [=] {
             if (appScreen != page.screen)
                 failStep("a repeat dismissed the page");
             key(AppEventType::KeyUp, AppKey::Enter);
             key(AppEventType::KeyDown, AppKey::Enter);
             return true;
         }},
        leadsTo(name + ": it is dismissed", page.screen, page.after),
        {name + ": Enter let go",
         [] {
             key(AppEventType::KeyUp, AppKey::Enter);
             return true;
         }},
    };
}

std::vector<Step> heldEnterScript() {
    Page const credits{"the credits", AppScreen::Credits, [] { return true; }, AppScreen::MainMenu};
    Page const briefing{"the briefing", AppScreen::MissionObjectives, [] { return true; }, AppScreen::Playing};
    Page const completed{
        "the campaign completed", AppScreen::CampaignCompleted,
        [] { return float(Realtime::now) - campaignCompletedScreen.openTime > CampaignCompletedScreen::QuietTime; },
        AppScreen::Credits};
    Page const debriefing{"the debriefing", AppScreen::MissionEnd,
                          [] { return float(Realtime::now) - missionEndScreen.openTime > 0.5f; }, AppScreen::Playing};

    std::vector<Step> steps = {
        repeatOver("a repeat over CREDITS on the main menu", AppScreen::MainMenu,
                   [] { return mainMenu.rowPosition(1) + Vector2(400, 30); }),
        leadsTo("the repeat clicks CREDITS", AppScreen::MainMenu, AppScreen::Credits),
    };
    auto add = [&steps](std::vector<Step> more) { steps.insert(steps.end(), more.begin(), more.end()); };
    add(heldEnterOn(credits));
    add({
        repeatOver("a repeat over START", AppScreen::MainMenu,
                   [] { return mainMenu.rowPosition(0) + Vector2(400, 30); }),
        leadsTo("the repeat clicks START", AppScreen::MainMenu, AppScreen::CampaignMap),
        repeatOver("a repeat over the final level's marker", AppScreen::CampaignMap,
                   [] { return centre(campaignMapScreen.markerBox(engine.screen.size, FinalMarker)); }),
        leadsTo("the repeat clicks the marker", AppScreen::CampaignMap, AppScreen::Playing),
        {"Enter is held as the scene before the level is skipped",
         [] {
             if (game.state != GameState::Cutscene)
                 return false;
             key(AppEventType::KeyDown, AppKey::Enter);
             press(AppKey::Escape);
             return true;
         }},
    });
    add(heldEnterOn(briefing));
    add({
        {"Enter is held as the final level is won",
         [] {
             if (appScreen != AppScreen::Playing || game.state != GameState::Playing)
                 return false;
             key(AppEventType::KeyDown, AppKey::Enter);
             game.setState(GameState::Completed);
             return true;
         }},
    });
    add(heldEnterOn(completed));
    add({
        {"a key on the credits",
         [] {
             press(AppKey::Space);
             return true;
         }},
        leadsTo("the main menu follows", AppScreen::Credits, AppScreen::MainMenu),
        startOpensTheMap(),
        {"the tutorial's marker is clicked",
         [] {
             if (appScreen != AppScreen::CampaignMap)
                 return false;
             click(centre(campaignMapScreen.markerBox(engine.screen.size, 0)));
             return true;
         }},
        {"Enter is held as the tutorial is lost",
         [] {
             if (appScreen != AppScreen::Playing || game.state != GameState::Playing)
                 return false;
             key(AppEventType::KeyDown, AppKey::Enter);
             game.setState(GameState::Failed);
             return true;
         }},
    });
    add(heldEnterOn(debriefing));
    return steps;
}

}

TEST_F(HeldEnter, RepeatsClickTheMenusButtonsButNeverDismissAPage) {
    std::vector<AppScreen> const screens = play(heldEnterScript(), {});
    std::vector<AppScreen> const expected = {AppScreen::MainMenu,    AppScreen::Credits,
                                             AppScreen::MainMenu,    AppScreen::CampaignMap,
                                             AppScreen::Playing,     AppScreen::MissionObjectives,
                                             AppScreen::Playing,     AppScreen::CampaignCompleted,
                                             AppScreen::Credits,     AppScreen::MainMenu,
                                             AppScreen::CampaignMap, AppScreen::Playing,
                                             AppScreen::MissionEnd,  AppScreen::Playing};
    EXPECT_EQ(screens, expected);
}
