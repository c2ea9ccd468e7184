#pragma once

#include "game/shell/AppScreen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Plays the whole game in this process, its window under Xvfb, through the
// game's own event entry point as a player would: a script of steps, the
// current one run before every frame until it reports done. The game starts
// up once in a process, so a test program plays one script.

struct Step {
    std::string name;
    std::function<bool()> run;
};

// Holds a key down until the condition holds.
Step walk(std::string name, uint32_t code, std::function<bool()> done);

// Clicks START once the main menu shows, which opens the campaign map.
Step startOpensTheMap();

// Ends the run with a failure of the current step.
void failStep(std::string const& why);

// Starts the game with --here and these arguments (after the program name) in
// the data folder and plays the script to its end. An exit status other than
// 0, each failed step and a script cut short are test failures. afterFrame,
// when given, runs after every frame to note what the frame did. Gives the
// screen of each frame, repeats left out.
std::vector<AppScreen> play(std::vector<Step> steps, std::vector<std::string> const& args,
                            std::function<void()> afterFrame = {});
