#include "Common/audio/SoundBank.h"
#include "game/campaign/Preferences.h"
#include "game/data/SoundCatalogue.h"
#include "game/shell/Globals.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The campaign map under the mouse, in a game run from its own event entry
// point over a save that has the tutorial won: a finished and the next
// marker name their level at the bottom of the screen, a locked one and the
// open map name none, and the close button lights up while the mouse is on it,
// with one blip as the mouse comes onto it.
namespace {

using MapHover = PlayedGame;
using Lines = std::vector<std::string>;

// Moves the mouse onto a marker, and one frame later checks the caption.
Step hover(std::string name, int marker, Lines caption) {
    auto moved = std::make_shared<bool>(false);
    return {std::move(name), [=] {
                if (!*moved) {
                    moveMouse(centre(campaignMapScreen.markerBox(engine.screen.size, marker)));
                    *moved = true;
                    return false;
                }
                if (mapLevelCaption.lines != caption)
                    failStep("the caption says " + std::to_string(mapLevelCaption.lines.size()) +
                             " lines: " + (mapLevelCaption.lines.empty() ? "" : mapLevelCaption.lines[0]));
                return true;
            }};
}

Step mouseAt(std::string name, std::function<Vector2()> p, std::function<void()> check) {
    auto moved = std::make_shared<bool>(false);
    return {std::move(name), [=] {
                if (!*moved) {
                    moveMouse(p());
                    *moved = true;
                    return false;
                }
                check();
                return true;
            }};
}

// Started blips of the interface submix; while it is paused none of them ends.
int blips() {
    uint32_t const blip = engine.soundBank->lookup(Assets::Sound::MenuBlip);
    int n = 0;
    for (size_t i = 0; i < engine.mixer.ui.channelCount(); ++i)
        if (engine.mixer.ui.channel(i).serial != 0 && engine.mixer.ui.channel(i).bufferID == blip)
            n += 1;
    return n;
}

std::vector<Step> hoverScript() {
    auto blipsBefore = std::make_shared<int>(0);
    auto closeFrames = std::make_shared<int>(0);
    return {
        startOpensTheMap(),
        {"the map shows the saved win",
         [] {
             if (appScreen != AppScreen::CampaignMap)
                 return false;
             using M = CampaignMapScreen::MarkerState;
             if (campaignMapScreen.markerStates.size() < 3 || campaignMapScreen.markerStates[0] != M::Finished ||
                 campaignMapScreen.markerStates[1] != M::Next || campaignMapScreen.markerStates[2] != M::Locked)
                 failStep("the markers do not show the saved tutorial");
             return true;
         }},
        hover("the finished tutorial names itself", 0, {"Tutorial"}),
        hover("the next level names itself", 1, {"Positive contact"}),
        hover("a locked level names nothing", 2, {}),
        mouseAt(
            "open map names nothing and the close button is dark", [] { return Vector2(400, 300); },
            [] {
                if (!mapLevelCaption.lines.empty())
                    failStep("a caption over open map");
                if (campaignMapScreen.closeHovered)
                    failStep("the close button lights up away from it");
                engine.mixer.ui.paused = 1;
            }),
        {"the close button lights up under the mouse and blips once",
         [=] {
             Vector2 const close = centre(campaignMapScreen.closeBox(engine.screen.size));
             if (*closeFrames == 0) {
                 *blipsBefore = blips();
                 moveMouse(close);
             } else {
                 if (!campaignMapScreen.closeHovered)
                     failStep("the close button stays dark");
                 if (blips() != *blipsBefore + 1)
                     failStep("the mouse on the close button blipped " + std::to_string(blips() - *blipsBefore) +
                              " times, not once");
             }
             if (++*closeFrames < 3)
                 return false;
             engine.mixer.ui.paused = 0;
             click(close);
             return true;
         }},
        {"the close button leads to the main menu", [] { return appScreen == AppScreen::MainMenu; }},
    };
}

}

TEST_F(MapHover, FinishedAndNextMarkersNameTheirLevelAndTheCloseButtonLightsUp) {
    {
        Preferences earlier;
        ASSERT_TRUE(earlier.open(progressFile()));
        ASSERT_TRUE(earlier.finishLevel("brakmoor", "grass-tutorial"));
    }
    play(hoverScript(), {});
}
