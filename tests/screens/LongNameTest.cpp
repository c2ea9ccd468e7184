#include "game/campaign/CampaignRoster.h"
#include "game/campaign/Preferences.h"
#include "game/screens/BriefingLayout.h"
#include "game/shell/Globals.h"
#include "tests/flow/BackBufferPicture.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

// A recruit whose saved name is a megabyte of text, on the briefing of a game
// run from its own event entry point: the name's line runs off the page as a
// long line does, and what is drawn after it, the next soldiers and the
// prompt at the bottom, still shows on the picture.
namespace {

using LongName = PlayedGame;
using namespace BriefingLayout;

std::string const longName(1 << 20, 'W');

// The frame that opens a screen still draws the one before; a few more and the
// new screen's picture is the one shown.
constexpr int SettleFrames = 5;

// Where a point of the 800 x 600 page lies on the virtual screen.
Vector2 onScreen(Vector2 page) {
    Vector2 const s = engine.screen.size;
    float const scale = std::min(s.x / PageWidth, s.y / PageHeight);
    return (s - Vector2(PageWidth, PageHeight) * scale) * 0.5f + page * scale;
}

// Points of the page, one unit apart, inside the rectangle at topLeft of the
// given size, where the picture is dark: letters, on this light page and in
// its light caption box.
int darkPoints(BackBufferPicture const& shown, Vector2 topLeft, Vector2 size) {
    int dark = 0;
    for (float y = topLeft.y; y < topLeft.y + size.y; y += 1)
        for (float x = topLeft.x; x < topLeft.x + size.x; x += 1) {
            std::array<uint8_t, 3> const c = shown.at(onScreen({x + 0.5f, y + 0.5f}));
            dark += std::max({c[0], c[1], c[2]}) < 100;
        }
    return dark;
}

std::vector<Step> briefingScript() {
    auto frames = std::make_shared<int>(0);
    return {
        startOpensTheMap(),
        {"a marker whose level has a briefing is clicked",
         [] {
             if (appScreen != AppScreen::CampaignMap)
                 return false;
             click(centre(campaignMapScreen.markerBox(engine.screen.size, 2)));
             return true;
         }},
        {"every line of the briefing and its prompt show",
         [=] {
             if (appScreen != AppScreen::MissionObjectives || ++*frames < SettleFrames)
                 return false;
             std::vector<std::string> const& lines = missionObjectivesScreen.lines;
             auto named = std::find(lines.begin(), lines.end(), "* col. " + longName);
             if (named == lines.end() || named + 1 == lines.end()) {
                 failStep("no soldier follows the one with the long name");
                 return true;
             }
             BackBufferPicture const shown = readBackBuffer();
             for (size_t i = 0; i < lines.size(); ++i) {
                 if (lines[i].empty())
                     continue;
                 // The first letters of the line, above its baseline.
                 Vector2 const top(TextLeft, TextTop + LineStep * float(i));
                 if (darkPoints(shown, top, {40, Baseline}) < 20)
                     failStep("line " + std::to_string(i) + " does not show: " + lines[i].substr(0, 40));
             }
             Vector2 const prompt = missionObjectivesScreen.prompt.size();
             Vector2 const box((PageWidth - prompt.x) / 2, PromptCentreY - prompt.y / 2);
             // Inside the caption's frame, which is drawn either way.
             Vector2 const text = box + Vector2(12, 12);
             if (darkPoints(shown, text, prompt - Vector2(24, 24)) < 20)
                 failStep("the prompt's text does not show");
             return true;
         }},
    };
}

}

TEST_F(LongName, BriefingShowsEverySoldierAndThePromptAfterAMegabyteName) {
    {
        Preferences earlier;
        ASSERT_TRUE(earlier.open(progressFile()));
        CampaignRoster roster;
        // The three highest ranks go, listed from the lowest: the name is not the last line.
        roster.recruits = {{41, longName, 5, false},
                           {42, "Kid Kyle", 6, false},
                           {43, "Ace Alex", 4, false},
                           {44, "Big Ben", 3, false}};
        ASSERT_TRUE(earlier.saveRoster("brakmoor", roster));
    }
    play(briefingScript(), {});
}
