/*
 * Drives the running game from inside its own frame callback. playScript puts scriptedFrame in
 * place of the application's frame function; each frame then gives the current step one call
 * before the game's frame runs, and steps act by sending events to the game's entry point.
 * Progress and results live in one global script that is never reset, so a process can play one
 * script only.
 */
#include "tests/screens/FlowScript.h"

#include "Common/platform/App.h"
#include "game/shell/EntryPoints.h"
#include "game/shell/Globals.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A loaded sanitizer build on a busy machine is slow; a healthy run takes seconds per step.
constexpr auto StepLimit = std::chrono::seconds(120);

// Turns a virtual-screen point into window pixels, leaving out the bars at the edges. With a 1000
// pixel wide window, a margin of 0.1 and a design width of 800, the bars take 100 each and x = 400
// lands on 100 + 400 / 800 * 800 = 500.
AppEvent at(AppEventType type, Vector2 p) {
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

struct Script {
    std::vector<Step> steps;
    size_t current = 0;
    Clock::time_point started = Clock::now();
    FlowResult result;

    void beforeFrame() {
        if (result.screens.empty() || result.screens.back() != appScreen)
            result.screens.push_back(appScreen);
        if (current >= steps.size()) {
            requestQuit();
            return;
        }
        // The limit applies to one step, not the whole run, because the clock restarts whenever a
        // step finishes.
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

void scriptedFrame() {
    script.beforeFrame();
    frame();
}

}

void moveMouse(Vector2 p) { event(at(AppEventType::MouseMove, p)); }

void click(Vector2 p) {
    moveMouse(p);
    event(at(AppEventType::MouseDown, p));
    event(at(AppEventType::MouseUp, p));
}

void key(AppEventType type, uint32_t code, bool repeat) {
    AppEvent e;
    e.type = type;
    e.keyCode = code;
    e.keyRepeat = repeat;
    event(e);
}

void press(uint32_t code) {
    key(AppEventType::KeyDown, code);
    key(AppEventType::KeyUp, code);
}

Vector2 centre(Box const& b) { return {b.x + b.w / 2, b.y + b.h / 2}; }

Step walk(char const* name, uint32_t code, std::function<bool()> done) {
    // Shared, because a step's function may be copied and every copy must know that the key is
    // already down.
    auto held = std::make_shared<bool>(false);
    return {name, [=] {
                if (!*held) {
                    key(AppEventType::KeyDown, code);
                    *held = true;
                }
                if (!done())
                    return false;
                key(AppEventType::KeyUp, code);
                return true;
            }};
}

// Names the current step, so it may only be called while one is running. The quit is a request:
// the step still returns, and if it returns true it counts as done although its failure is
// recorded.
void failStep(std::string const& why) {
    script.result.failures.push_back(std::string(script.steps[script.current].name) + ": " + why);
    requestQuit();
}

bool hasDisplay() {
    char const* display = std::getenv("DISPLAY");
    return display && *display;
}

// The process id keeps test processes running side by side apart; leftovers under the same name
// are deleted first.
std::filesystem::path emptyFolder(std::string const& prefix) {
    std::filesystem::path const folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void expectEveryStep(FlowResult const& run, std::vector<Step> const& steps) {
    for (std::string const& failure : run.failures)
        ADD_FAILURE() << failure;
    if (run.stepsDone < steps.size())
        ADD_FAILURE() << "stopped before: " << steps[run.stepsDone].name;
}

FlowResult playScript(std::vector<std::string> const& args, std::filesystem::path const& home,
                      std::vector<Step> steps) {
    // Must be set before brakmoorMain runs, so that the game can only see the test's save folder.
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    if (chdir(std::getenv("BRAKMOOR_DATA_DIR")) != 0) {
        script.result.failures.push_back("no data folder");
        return script.result;
    }
    script.steps = std::move(steps);
    // Holds pointers into args, which outlives the run. The closing null is not counted in the
    // argument count passed on.
    std::vector<char*> argv{const_cast<char*>("brakmoor")};
    for (std::string const& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    AppDescription app = brakmoorMain(int(argv.size()) - 1, argv.data());
    app.frame = scriptedFrame;
    script.result.exitStatus = runApp(app);
    script.result.stepsDone = script.current;
    return script.result;
}

// A file that cannot be opened or a query that does not compile gives an empty list, just like a
// query without rows. NULL columns become empty text, so 1, NULL, a reads "1||a".
std::vector<std::string> rows(std::filesystem::path const& file, char const* sql) {
    std::vector<std::string> found;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(statement) == SQLITE_ROW) {
                std::string row;
                for (int c = 0; c < sqlite3_column_count(statement); ++c) {
                    auto const* text = reinterpret_cast<char const*>(sqlite3_column_text(statement, c));
                    row += (c ? "|" : "") + std::string(text ? text : "");
                }
                found.push_back(row);
            }
        }
        // Has to come before the close, which refuses while a statement is still open.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}
