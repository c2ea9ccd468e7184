#pragma once

#include "Common/Vector2.h"
#include "Common/platform/AppEvent.h"
#include "game/shell/AppScreen.h"
#include "game/world/Box.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Plays the whole game in this process, its window under Xvfb, through the
// game's own event entry point as a player would: a script of steps, each run
// before every frame until it reports done.

// A virtual-screen point, as the events carry it in drawable pixels.
void moveMouse(Vector2 p);
void click(Vector2 p);
void key(AppEventType type, uint32_t code, bool repeat = false);
void press(uint32_t code);
Vector2 centre(Box const& b);

struct Step {
    char const* name;
    std::function<bool()> run;
};

// Holds a key down until the condition holds.
Step walk(char const* name, uint32_t code, std::function<bool()> done);

// What a played script came to.
struct FlowResult {
    int exitStatus = -1;
    // The step the run stopped before; all steps were done when it equals their count.
    size_t stepsDone = 0;
    std::vector<std::string> failures;
    // The screen of each frame, repeats left out.
    std::vector<AppScreen> screens;
};

// Ends the run with a failure of the current step.
void failStep(std::string const& why);

// Whether a display is named; the flows need one.
bool hasDisplay();
// A new empty folder in the temporary folder, named for the prefix and this process.
std::filesystem::path emptyFolder(std::string const& prefix);
// Reports each failed step, and a script that stopped before its end, as test failures.
void expectEveryStep(FlowResult const& run, std::vector<Step> const& steps);

// Runs the game with these arguments (after the program name) in the data
// folder, its save folder inside `home`, until the steps are done or one fails.
FlowResult playScript(std::vector<std::string> const& args, std::filesystem::path const& home, std::vector<Step> steps);

// The rows a query of a database file gives, each row's columns joined by '|'.
std::vector<std::string> rows(std::filesystem::path const& file, char const* sql);
