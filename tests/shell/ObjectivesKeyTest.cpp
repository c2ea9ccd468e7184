/*
 * Runs one scripted game in which each step sends keys or looks at the caption, and returns true
 * once it is done. The steps depend on their order: a key that one step holds down is let go by a
 * later one, and the lost mission has to be restarted before Tab can be tried alone. What shows is
 * read from the globals objectivesText and objectivesCaption.
 */
#include "Common/Realtime.h"
#include "game/shell/Globals.h"
#include "game/triggers/Trigger.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Tab during a mission shows its objectives in the corner, in a game run from
// its own event entry point: not before Tab is held, not while Cmd is held
// with it, not once the mission is lost, and line by line from the win
// trigger's text once Tab alone is held in play.
namespace {

using ObjectivesKey = PlayedGame;
using Lines = std::vector<std::string>;

// Keeps empty pieces: "a\n\nb" gives "a", "" and "b", and a text without a break gives one line.
Lines cutAtBreaks(std::string const& text) {
    Lines lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

// For some frames nothing may show.
Step nothingShows(std::string name, std::function<void()> first) {
    // The count is shared through a pointer because the lambda is const and may be copied along
    // with its step.
    auto frames = std::make_shared<int>(0);
    return {std::move(name), [=] {
                // The keys go out on the first call only, so they stay held while the later calls
                // look.
                if (*frames == 0)
                    first();
                if (!objectivesText.empty() || !objectivesCaption.lines.empty())
                    failStep("the objectives show");
                // Done on the seventh call, when the count goes from 6 to 7.
                return ++*frames > 6;
            }};
}

std::vector<Step> objectivesScript() {
    auto frames = std::make_shared<int>(0);
    return {
        {"the mission plays",
         [] {
             if (appScreen != AppScreen::Playing || game.timer.time < 0.3f)
                 return false;
             // The last step reads the text through winTrigger and waits for it to be non-empty,
             // so a level without one could not be tested.
             if (!game.winTrigger || !game.winTrigger->isObjective() || game.winTrigger->text().empty())
                 failStep("the level has no objective to show");
             return true;
         }},
        nothingShows("without Tab", [] {}),
        nothingShows("Tab with Cmd held",
                     [] {
                         key(AppEventType::KeyDown, AppKey::LeftSuper);
                         key(AppEventType::KeyDown, AppKey::Tab);
                     }),
        {"Cmd and Tab let go",
         [] {
             // Both keys are let go so that the next Tab is a new press without Cmd.
             key(AppEventType::KeyUp, AppKey::LeftSuper);
             key(AppEventType::KeyUp, AppKey::Tab);
             return true;
         }},
        nothingShows("Tab once the mission is lost",
                     [] {
                         game.setState(GameState::Failed);
                         key(AppEventType::KeyDown, AppKey::Tab);
                     }),
        {"the debriefing restarts the mission",
         [] {
             // Comes before the wait, so it is sent again on each call until the debriefing has
             // been open for half a second.
             key(AppEventType::KeyUp, AppKey::Tab);
             if (appScreen != AppScreen::MissionEnd || float(Realtime::now) - missionEndScreen.openTime < 0.5f)
                 return false;
             press(AppKey::Space);
             return true;
         }},
        {"Tab in the restarted mission",
         [] {
             // Tab goes down only once the new mission plays, as the state was Failed before the
             // restart.
             if (appScreen != AppScreen::Playing || game.state != GameState::Playing)
                 return false;
             key(AppEventType::KeyDown, AppKey::Tab);
             return true;
         }},
        {"Tab alone shows the win trigger's objectives line by line",
         [=] {
             if (objectivesText.empty()) {
                 // Allows 30 calls without text and fails on the 31st.
                 if (++*frames > 30)
                     failStep("nothing shows");
                 return false;
             }
             std::string const text = game.winTrigger->text();
             // The text must match whole, and the caption must hold the same text cut at its line
             // breaks.
             if (objectivesText != text || objectivesCaption.lines != cutAtBreaks(text))
                 failStep("not the win trigger's objectives");
             key(AppEventType::KeyUp, AppKey::Tab);
             return true;
         }},
    };
}

}

TEST_F(ObjectivesKey, TabAloneShowsTheMissionsObjectivesAndTabWithCmdDoesNot) {
    play(objectivesScript(), {"--level", "grass-2-01"});
}
