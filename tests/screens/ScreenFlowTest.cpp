#include "Common/platform/App.h"
#include "game/props/Building.h"
#include "game/shell/EntryPoints.h"
#include "game/shell/Globals.h"
#include "game/squad/Recruit.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

// The whole game in this process, its window under Xvfb, driven through the
// game's own event entry point as a player would: main menu, campaign map, a
// locked marker's briefing, the tutorial played and won, its debriefing, the
// next level's briefing straight after it, and the headquarters scene that
// comes first when that level is picked on the map.
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A loaded sanitizer build on a busy machine is slow; a healthy run takes seconds per step.
constexpr auto StepLimit = std::chrono::seconds(120);

// A virtual-screen point in the drawable pixels that events carry.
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

void moveMouse(Vector2 p) { event(at(AppEventType::MouseMove, p)); }

void click(Vector2 p) {
    moveMouse(p);
    event(at(AppEventType::MouseDown, p));
    event(at(AppEventType::MouseUp, p));
}

void key(AppEventType type, uint32_t code, bool repeat = false) {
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

Recruit* soldier() {
    for (auto const& a : game.actors)
        if (a->kind() == ActorKind::Recruit && a->getControllable() == game.playerController.getPlayer())
            return static_cast<Recruit*>(a.get());
    return nullptr;
}

// The figure a scene casts by its speaker id.
Recruit* speaker(uint32_t id) {
    for (auto const& a : game.actors)
        if (a->kind() == ActorKind::Recruit && a->getSpeaker()->getSpeakerId() == id)
            return static_cast<Recruit*>(a.get());
    return nullptr;
}

Building* hut() {
    for (auto const& a : game.actors)
        if (auto* b = dynamic_cast<Building*>(a.get()))
            return b;
    return nullptr;
}

// One step of the script runs every frame until it reports done.
struct Step {
    char const* name;
    std::function<bool()> run;
};

struct Script {
    std::vector<Step> steps;
    size_t current = 0;
    Clock::time_point started = Clock::now();
    std::vector<std::string> failures;
    std::vector<AppScreen> screens;

    void fail(std::string const& why) {
        failures.push_back(std::string(steps[current].name) + ": " + why);
        requestQuit();
    }

    void beforeFrame() {
        if (screens.empty() || screens.back() != appScreen)
            screens.push_back(appScreen);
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

Script script;

void scriptedFrame() {
    script.beforeFrame();
    frame();
}

// Holds a key until the condition holds.
Step walk(char const* name, uint32_t code, std::function<bool()> done) {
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

std::vector<Step> playerScript() {
    auto shownFrames = std::make_shared<int>(0);
    auto throwTime = std::make_shared<float>(-100.0f);
    auto dismissAt = std::make_shared<Clock::time_point>();
    return {
        {"the main menu shows", [=] { return appScreen == AppScreen::MainMenu && ++*shownFrames > 5; }},
        {"a held Enter over START starts nothing",
         [] {
             moveMouse(mainMenu.rowPosition(0) + Vector2(400, 30));
             key(AppEventType::KeyDown, AppKey::Enter, true);
             return true;
         }},
        {"START opens the map",
         [] {
             if (appScreen != AppScreen::MainMenu)
                 script.fail("a repeated Enter left the menu");
             click(mainMenu.rowPosition(0) + Vector2(400, 30));
             return true;
         }},
        {"the map offers the tutorial",
         [] {
             if (appScreen != AppScreen::CampaignMap)
                 return false;
             if (campaignMapScreen.currentLevelName() != "grass-tutorial")
                 script.fail("the tutorial is not next");
             moveMouse(centre(campaignMapScreen.markerBox(engine.screen.size, 0)));
             key(AppEventType::KeyDown, AppKey::Enter, true);
             return true;
         }},
        {"a locked marker starts its level",
         [] {
             if (appScreen != AppScreen::CampaignMap)
                 script.fail("a repeated Enter left the map");
             if (campaignMapScreen.markerStates[2] != CampaignMapScreen::MarkerState::Locked)
                 script.fail("the third marker is not locked on a bare start");
             click(centre(campaignMapScreen.markerBox(engine.screen.size, 2)));
             return true;
         }},
        {"its briefing opens, and Escape goes back to the map",
         [] {
             if (appScreen != AppScreen::MissionObjectives || currentLevel.file != "grass-join-the-army.xml")
                 script.fail("not the locked marker's level");
             press(AppKey::Escape);
             return true;
         }},
        {"the tutorial marker plays at once",
         [] {
             if (appScreen != AppScreen::CampaignMap)
                 return false;
             click(centre(campaignMapScreen.markerBox(engine.screen.size, 0)));
             return true;
         }},
        {"the tutorial is played",
         [] {
             return appScreen == AppScreen::Playing && currentLevel.file == "grass-tutorial.xml" && soldier() && hut();
         }},
        walk("walk onto the grenades", 'D', [] { return game.grenades > 0; }),
        walk("walk back left", AppKey::Left, [] { return soldier()->getBody()->getPosition().x < 300; }),
        walk("walk down above the hut", 'S', [] { return soldier()->getBody()->getPosition().y > 270; }),
        {"a grenade brings the hut down",
         [=] {
             if (hut()->isDestroyed())
                 return true;
             if (game.timer.time - *throwTime > 6 && game.grenades > 0) {
                 moveMouse(hut()->getBody()->getPosition() + engine.canvas.offset);
                 press(AppKey::Space);
                 *throwTime = game.timer.time;
             }
             return false;
         }},
        {"the debriefing follows the win",
         [=] {
             if (appScreen != AppScreen::MissionEnd)
                 return false;
             if (!missionEndScreen.success || missionEndScreen.rows.empty() ||
                 missionEndScreen.rows[0].label != "MISSION COMPLETE")
                 script.fail("the mission end screen does not show a win");
             *dismissAt = Clock::now() + std::chrono::milliseconds(600);
             return true;
         }},
        {"a key goes on past the debriefing",
         [=] {
             if (Clock::now() < *dismissAt)
                 return false;
             press(AppKey::Space);
             return true;
         }},
        {"the next level's briefing follows at once, without the scene before it",
         [] {
             if (appScreen == AppScreen::MissionEnd)
                 return false;
             if (appScreen != AppScreen::MissionObjectives || currentLevel.file != "grass-positive-contact.xml")
                 script.fail("not the next level's briefing");
             press(AppKey::Escape);
             return true;
         }},
        {"the next level's marker plays the headquarters scene on its stage first",
         [] {
             if (appScreen != AppScreen::CampaignMap)
                 return false;
             click(centre(campaignMapScreen.markerBox(engine.screen.size, 1)));
             return true;
         }},
        {"the scene is 'hq-plan9' on the headquarters stage",
         [] {
             if (appScreen != AppScreen::Playing || game.state != GameState::Cutscene)
                 return false;
             if (currentLevel.file != "hq.xml" || !currentCampaignItem || !currentCampaignItem->isCutscene ||
                 currentCampaignItem->cutscene != "hq-plan9")
                 script.fail("not the scene 'hq-plan9' on its stage");
             return true;
         }},
        {"the officer opens the talk while the skip hint shows",
         [] {
             Recruit* officer = speaker(3);
             if (!officer || !officer->getSpeech().isShowing(game.timer.time))
                 return false;
             if (officer->getSpeech().bubble.lines != std::vector<std::string>{"Sit down, private."})
                 script.fail("the scene's dialogue does not open with its first line");
             if (skipCaption.lines != std::vector<std::string>{"Press ESC to skip."})
                 script.fail("no skip hint");
             press(AppKey::Escape);
             return true;
         }},
        {"skipping the scene leads to the level's briefing",
         [] { return appScreen == AppScreen::MissionObjectives && currentLevel.file == "grass-positive-contact.xml"; }},
    };
}

// The rows a query gives, each row's columns joined by '|'.
std::vector<std::string> rows(fs::path const& file, char const* sql) {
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
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}

}

TEST(ScreenFlow, FromTheMainMenuThroughAWonTutorialToTheNextLevelAndTheSceneBeforeItOnTheMap) {
    char const* display = std::getenv("DISPLAY");
    if (!display || !*display)
        GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    fs::path const saves = fs::temp_directory_path() / ("brakmoor-flow-" + std::to_string(getpid()));
    fs::remove_all(saves);
    fs::create_directories(saves);
    setenv("XDG_DATA_HOME", saves.c_str(), 1);
    ASSERT_EQ(chdir(std::getenv("BRAKMOOR_DATA_DIR")), 0);

    script.steps = playerScript();
    char const* args[] = {"brakmoor", "--here", "--speed", "3"};
    AppDescription app = brakmoorMain(4, const_cast<char**>(args));
    app.frame = scriptedFrame;
    EXPECT_EQ(runApp(app), 0);

    for (std::string const& failure : script.failures)
        ADD_FAILURE() << failure;
    EXPECT_EQ(script.current, script.steps.size()) << "stopped before: " << script.steps[script.current].name;
    std::vector<AppScreen> const expected = {
        AppScreen::MainMenu, AppScreen::CampaignMap,      AppScreen::MissionObjectives, AppScreen::CampaignMap,
        AppScreen::Playing,  AppScreen::MissionEnd,       AppScreen::MissionObjectives, AppScreen::CampaignMap,
        AppScreen::Playing,  AppScreen::MissionObjectives};
    EXPECT_EQ(script.screens, expected);

    // The win is saved, and the roster with the tutorial's soldier promoted;
    // the others were drawn for the level that waits behind the menus.
    fs::path const db = saves / "Quillstone Games" / "Brakmoor" / "Progress.db";
    EXPECT_EQ(rows(db, "SELECT campaign, level FROM progress"), std::vector<std::string>{"brakmoor|grass-tutorial"});
    EXPECT_EQ(rows(db, "SELECT count(*) FROM recruits WHERE rank = 1"), std::vector<std::string>{"1"});
    EXPECT_EQ(rows(db, "SELECT count(*) FROM recruits WHERE rank > 1"), std::vector<std::string>{"0"});
    fs::remove_all(saves);
}
