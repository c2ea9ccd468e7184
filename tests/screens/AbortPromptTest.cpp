#include "Common/Realtime.h"
#include "game/shell/Globals.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"
#include "tests/flow/SavedRows.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Escape during a mission: the prompt over the frozen world, answered with
// N, Escape or Y, in a game run from its own event entry point.
namespace {

using AbortPrompt = PlayedGame;

constexpr uint32_t KeyN = 'N';
constexpr uint32_t KeyY = 'Y';

// The game time at which the world stopped.
float frozenAt = 0;
int32_t startLevel = -1;

bool mixPaused() { return engine.mixer.paused == 1 && engine.mixer.music.paused == 1; }
bool mixPlaying() { return engine.mixer.paused == 0 && engine.mixer.music.paused == 0; }

Step pressOnce(std::string name, uint32_t code, bool repeat = false) {
    return {std::move(name), [=] {
                key(AppEventType::KeyDown, code, repeat);
                key(AppEventType::KeyUp, code);
                return true;
            }};
}

// Runs check every frame for ten frames and half a second of the frame clock
// from its first frame.
Step holds(std::string name, std::function<void()> first, std::function<void()> check) {
    auto since = std::make_shared<double>(-1);
    auto frames = std::make_shared<int>(0);
    return {std::move(name), [=] {
                if (*since < 0) {
                    first();
                    *since = Realtime::now;
                    *frames = 0;
                }
                check();
                return ++*frames > 10 && Realtime::now - *since > 0.5;
            }};
}

void worldStands() {
    if (game.timer.time != frozenAt)
        failStep("the world moved");
}

// The prompt shows over a world that does not move.
Step promptHolds(std::string name) {
    auto first = [] {
        if (appScreen != AppScreen::AbortPrompt)
            failStep("no prompt");
        if (abortPrompt.caption.lines != std::vector<std::string>{"ABORT MISSION?", "Y / N"})
            failStep("the prompt does not ask");
        if (!mixPaused())
            failStep("the mix and the music go on");
        if (!game.speechHidden)
            failStep("speech bubbles show over the prompt");
        frozenAt = game.timer.time;
    };
    return holds(std::move(name), first, worldStands);
}

// After the answer: play again, with none of the time on the prompt simulated.
Step playResumed(std::string name) {
    return {std::move(name), [] {
                if (appScreen != AppScreen::Playing)
                    failStep("not back in play");
                if (!mixPlaying())
                    failStep("the mix stays paused");
                if (game.timer.time != frozenAt)
                    failStep("the time on the prompt was simulated");
                return true;
            }};
}

Step worldRuns(std::string name) {
    return {std::move(name), [] { return game.timer.time > frozenAt; }};
}

std::vector<Step> abortScript() {
    return {
        {"the level is played",
         [] {
             startLevel = currentLevelIndex;
             return appScreen == AppScreen::Playing && game.timer.time > 0.5f;
         }},
        {"without --debug the debug keys do nothing",
         [] {
             press('=');
             press('.');
             return true;
         }},
        {"the same level plays on",
         [] {
             if (currentLevelIndex != startLevel || !campaignProgress.finished.empty())
                 failStep("a debug key acted");
             return true;
         }},
        pressOnce("Escape opens the prompt", AppKey::Escape),
        promptHolds("the prompt freezes the mission and pauses the mix"),
        pressOnce("N answers no", KeyN),
        // N is taken in the prompt's frame; the next frame is the first played one.
        {"the prompt closes", [] { return appScreen == AppScreen::Playing; }},
        playResumed("the first played frame after N"),
        worldRuns("the world runs on after N"),
        pressOnce("Escape opens the prompt again", AppKey::Escape),
        promptHolds("the second prompt holds"),
        // Escape resumes and the same frame plays.
        pressOnce("Escape answers no", AppKey::Escape),
        playResumed("the first played frame after Escape"),
        worldRuns("the world runs on after Escape"),
        pressOnce("Escape opens the prompt a third time", AppKey::Escape),
        promptHolds("the third prompt holds"),
        pressOnce("a repeat of a held Y", KeyY, true),
        {"a repeat is no answer",
         [] {
             if (appScreen != AppScreen::AbortPrompt)
                 failStep("the repeat answered the prompt");
             return true;
         }},
        pressOnce("Y abandons the mission", KeyY),
        holds(
            "the map shows over the abandoned level, which is never updated",
            [] {
                if (appScreen != AppScreen::CampaignMap)
                    failStep("not the map");
                if (!mixPlaying())
                    failStep("the mix stays paused");
                if (currentLevelIndex != startLevel)
                    failStep("another level was loaded");
                frozenAt = game.timer.time;
            },
            worldStands),
    };
}

// In this namespace the suite's name means the fixture, not the game's prompt.
TEST_F(AbortPrompt, EscapeFreezesTheMissionNAndEscapeResumeItAndYLeavesForTheMapRecordingNothing) {
    play(abortScript(), {"--level", "grass-2-01"});

    // Nothing of the abandoned mission is saved: no win and no roster.
    std::filesystem::path const db = progressFile();
    EXPECT_EQ(savedRows(db, "SELECT campaign, level FROM progress"), std::vector<std::string>{});
    EXPECT_EQ(savedRows(db, "SELECT unique_id FROM recruits"), std::vector<std::string>{});
    EXPECT_TRUE(campaignProgress.finished.empty());
}

}
