/*
 * Runs the real game loop with a script hooked around each frame. play() fills the one shared
 * Script, starts the game and puts scriptedFrame in place of its frame function; the steps then
 * send input or watch the game's state until they report done. Failures are gathered during the
 * run and reported once the loop has ended.
 */
#include "tests/flow/FlowScript.h"

#include "Common/platform/App.h"
#include "game/shell/EntryPoints.h"
#include "game/shell/Globals.h"
#include "tests/flow/PlayerInput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A loaded sanitizer build on a busy machine is slow; a healthy run takes seconds per step.
constexpr auto StepLimit = std::chrono::seconds(600);

struct Script {
    std::vector<Step> steps;
    size_t current = 0;
    Clock::time_point started = Clock::now();
    std::vector<std::string> failures;
    std::vector<AppScreen> screens;
    std::function<void()> afterFrame;

    // Runs at most one step a frame. A finished step restarts the clock, so the limit holds for a
    // single step and not for the whole script.
    void beforeFrame() {
        // Notes changes only, so a screen that is left and entered again is listed twice.
        if (screens.empty() || screens.back() != appScreen)
            screens.push_back(appScreen);
        if (current >= steps.size()) {
            requestQuit();
            return;
        }
        if (Clock::now() - started > StepLimit) {
            failStep("timed out");
            return;
        }
        if (steps[current].run()) {
            ++current;
            started = Clock::now();
        }
    }
};

Script script;

// The step goes first, so that the input it sends is there for this very frame.
void scriptedFrame() {
    script.beforeFrame();
    frame();
    if (script.afterFrame)
        script.afterFrame();
}

}

Step startOpensTheMap() {
    return {"START opens the map", [] {
                if (appScreen != AppScreen::MainMenu)
                    return false;
                click(mainMenu.rowPosition(0) + Vector2(400, 30));
                return true;
            }};
}

Step walk(std::string name, uint32_t code, std::function<bool()> done) {
    // Shared, since copies of a std::function copy its lambda too; the key must go down once
    // whichever copy runs.
    auto held = std::make_shared<bool>(false);
    return {std::move(name), [=] {
                if (!*held) {
                    key(AppEventType::KeyDown, code);
                    *held = true;
                }
                // Asked in the same run that presses the key, so a condition that already holds
                // gives a press and release within one frame.
                if (!done())
                    return false;
                key(AppEventType::KeyUp, code);
                return true;
            }};
}

// Needs a current step to name. It does not move past that step, so play() also reports where the
// script stopped.
void failStep(std::string const& why) {
    script.failures.push_back(script.steps[script.current].name + ": " + why);
    requestQuit();
}

std::vector<AppScreen> play(std::vector<Step> steps, std::vector<std::string> const& args,
                            std::function<void()> afterFrame) {
    if (chdir(std::getenv("BRAKMOOR_DATA_DIR")) != 0) {
        ADD_FAILURE() << "no data folder";
        return {};
    }
    script.steps = std::move(steps);
    script.afterFrame = std::move(afterFrame);
    std::vector<char*> argv{const_cast<char*>("brakmoor"), const_cast<char*>("--here")};
    for (std::string const& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The closing null that argv has by convention; it is not counted in the size passed on.
    argv.push_back(nullptr);
    AppDescription app = brakmoorMain(int(argv.size()) - 1, argv.data());
    app.frame = scriptedFrame;
    EXPECT_EQ(runApp(app), 0);
    for (std::string const& failure : script.failures)
        ADD_FAILURE() << failure;
    if (script.current < script.steps.size())
        ADD_FAILURE() << "stopped before: " << script.steps[script.current].name;
    return script.screens;
}
