#pragma once

#include "Common/platform/App.h"
#include "game/shell/EntryPoints.h"
#include "game/shell/Globals.h"
#include "game/squad/Recruit.h"
#include "tests/campaign/SavedRows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

// The whole game in this process, its window under Xvfb, driven through the
// game's own event entry point as a player would. A script is a list of
// steps; the current step runs before every frame until it reports done.
// One run per test program: the game starts up once in a process.
namespace GameScript {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A loaded sanitizer build on a busy machine is slow; a healthy run takes seconds per step.
inline constexpr auto StepLimit = std::chrono::seconds(120);

// A virtual-screen point in the drawable pixels that events carry.
inline AppEvent at(AppEventType type, Vector2 p) {
    Screen const& s = engine.screen;
    Vector2 const bars = s.margin * s.windowSize;
    Vector2 const shown = s.windowSize - bars * 2;
    Vector2 const pixels = bars + p / s.designSize * shown;
    AppEvent e;
    e.type = type;
    e.mouseX = pixels.x;
    e.mouseY = pixels.y;
    e.mouseButton = AppMouseButton::Left;
    return e;
}

inline void moveMouse(Vector2 p) { event(at(AppEventType::MouseMove, p)); }

inline void key(AppEventType type, uint32_t code, bool repeat = false) {
    AppEvent e;
    e.type = type;
    e.keyCode = code;
    e.keyRepeat = repeat;
    event(e);
}

// A key-down and its key-up, both before the next frame.
inline void press(uint32_t code, int times = 1) {
    for (int i = 0; i < times; ++i) {
        key(AppEventType::KeyDown, code);
        key(AppEventType::KeyUp, code);
    }
}

struct Step {
    std::string name;
    std::function<bool()> run;
};

struct Script {
    std::vector<Step> steps;
    size_t current = 0;
    Clock::time_point started = Clock::now();
    std::vector<std::string> failures;
    // Runs after every frame, to note what the frame did.
    std::function<void()> afterFrame;

    void fail(std::string const& why) {
        failures.push_back(steps[current].name + ": " + why);
        requestQuit();
    }

    void beforeFrame() {
        if (current >= steps.size()) {
            requestQuit();
            return;
        }
        if (Clock::now() - started > StepLimit) {
            fail("timed out");
            return;
        }
        if (steps[current].run()) {
            ++current;
            started = Clock::now();
        }
    }
};

inline Script script;

inline void scriptedFrame() {
    script.beforeFrame();
    frame();
    if (script.afterFrame)
        script.afterFrame();
}

inline bool hasDisplay() {
    char const* display = std::getenv("DISPLAY");
    return display && *display;
}

// Where the game keeps its saved state under a save folder.
inline fs::path progressFile(fs::path const& saves) { return saves / "Quillstone Games" / "Brakmoor" / "Progress.db"; }

// An empty save folder of this process's own, made the game's.
inline fs::path useNewSaveFolder(std::string const& name) {
    fs::path const saves = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    fs::remove_all(saves);
    fs::create_directories(progressFile(saves).parent_path());
    setenv("XDG_DATA_HOME", saves.c_str(), 1);
    return saves;
}

// Starts the game with the arguments after the program name, plays the
// script to its end and reports every failure and a script cut short.
inline void play(std::vector<Step> steps, std::vector<char const*> args) {
    ASSERT_EQ(chdir(std::getenv("BRAKMOOR_DATA_DIR")), 0);
    script.steps = std::move(steps);
    args.insert(args.begin(), {"brakmoor", "--here"});
    AppDescription app = brakmoorMain(int(args.size()), const_cast<char**>(args.data()));
    app.frame = scriptedFrame;
    EXPECT_EQ(runApp(app), 0);
    for (std::string const& failure : script.failures)
        ADD_FAILURE() << failure;
    if (script.current < script.steps.size())
        ADD_FAILURE() << "stopped before: " << script.steps[script.current].name;
}

// The soldier the player holds, or null.
inline Recruit* heldSoldier() {
    for (auto const& a : game.actors)
        if (a->kind() == ActorKind::Recruit && a->getControllable() == game.playerController.getPlayer())
            return static_cast<Recruit*>(a.get());
    return nullptr;
}

// The world's soldiers as "id name rank", in actor-list order.
inline std::vector<std::string> squad() {
    std::vector<std::string> found;
    for (auto const& a : game.actors) {
        if (a->kind() != ActorKind::Recruit)
            continue;
        RecruitIdentity const& r = static_cast<Recruit&>(*a).getIdentity();
        found.push_back(std::to_string(r.uniqueId) + " " + r.name + " " + std::to_string(r.rank));
    }
    return found;
}

}
