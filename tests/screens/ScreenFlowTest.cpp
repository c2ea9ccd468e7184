/*
 * Plays the game through a list of steps and then compares the screens it passed through and the
 * rows it saved. A step's function is called again and again: false means wait, true moves on to
 * the next step, and failStep reports a wrong state. Input sent by one step shows its effect
 * later, so the following step usually waits for appScreen to change before it checks anything.
 * Steps build on the state the earlier ones left, so they can't be reordered or dropped singly.
 */
#include "Common/Realtime.h"
#include "game/props/Building.h"
#include "game/shell/Globals.h"
#include "game/squad/Recruit.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/HeldSoldier.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"
#include "tests/flow/SavedRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The whole game in this process, its window under Xvfb, driven through the
// game's own event entry point as a player would: main menu, campaign map, a
// locked marker's briefing, the tutorial played and won, its debriefing, the
// next level's briefing straight after it, and the headquarters scene that
// comes first when that level is picked on the map.
namespace {

using ScreenFlow = PlayedGame;

// The figure a scene casts by its speaker id.
Recruit* speaker(uint32_t id) {
    // The kind is tested first, which guards both the speaker lookup and the static_cast. The
    // pointer still belongs to game.actors, and null means that the scene has no such figure at
    // the moment.
    for (auto const& a : game.actors)
        if (a->kind() == ActorKind::Recruit && a->getSpeaker()->getSpeakerId() == id)
            return static_cast<Recruit*>(a.get());
    return nullptr;
}

// Finds the first building among the actors, or null while there is none. It searches afresh on
// each call, so no pointer is kept between frames or across a change of level.
Building* hut() {
    for (auto const& a : game.actors)
        if (auto* b = dynamic_cast<Building*>(a.get()))
            return b;
    return nullptr;
}

std::vector<Step> playerScript() {
    // These values must outlive this function and last from call to call. The lambdas capture the
    // shared pointers by value, so each copy of a step works on the same counter.
    auto shownFrames = std::make_shared<int>(0);
    auto farmStart = std::make_shared<float>(-1.0f);
    // Far enough in the past that the first throw needn't wait: even at game time 0 the difference
    // is 100, well over 6.
    auto throwTime = std::make_shared<float>(-100.0f);
    return {
        {"the main menu shows over its farm, which runs",
         [=] {
             if (appScreen != AppScreen::MainMenu)
                 return false;
             float const farm = menuBackground.world.timer.time;
             // A negative start means that no time has been read yet, so the first call records
             // the farm's clock.
             if (*farmStart < 0)
                 *farmStart = farm;
             // The counter goes up before the test, so the sixth call is the first that can pass,
             // and only if the farm's clock has moved on since the first. After 600 calls without
             // that the step fails instead of waiting on.
             if (++*shownFrames > 5 && farm > *farmStart)
                 return true;
             if (*shownFrames > 600)
                 failStep("the farm behind the menu stands still");
             return false;
         }},
        {"a held Enter's repeat over START opens the map",
         [] {
             // Enter chooses the row under the mouse, so the mouse has to move first. The offset
             // points to the middle of the page and about halfway down the row, which is 59 units
             // high.
             moveMouse(mainMenu.rowPosition(0) + Vector2(400, 30));
             key(AppEventType::KeyDown, AppKey::Enter, true);
             return true;
         }},
        {"the map offers the tutorial",
         [] {
             if (appScreen != AppScreen::CampaignMap)
                 return false;
             if (campaignMapScreen.currentLevelName() != "grass-tutorial")
                 failStep("the tutorial is not next");
             return true;
         }},
        {"a locked marker starts its level",
         [] {
             if (campaignMapScreen.markerStates[2] != CampaignMapScreen::MarkerState::Locked)
                 failStep("the third marker is not locked on a bare start");
             click(centre(campaignMapScreen.markerBox(engine.screen.size, 2)));
             return true;
         }},
        {"its briefing opens, and Escape goes back to the map",
         [] {
             if (appScreen != AppScreen::MissionObjectives || currentLevel.file != "grass-join-the-army.xml")
                 failStep("not the locked marker's level");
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
             // Waits for the soldier and the hut as well as the screen, because the steps after
             // this one use both without testing for null.
             return appScreen == AppScreen::Playing && currentLevel.file == "grass-tutorial.xml" && heldSoldier() &&
                    hut();
         }},
        walk("walk onto the grenades", 'D', [] { return game.grenades > 0; }),
        walk("walk back left", AppKey::Left, [] { return heldSoldier()->getBody()->getPosition().x < 300; }),
        walk("walk down above the hut", 'S', [] { return heldSoldier()->getBody()->getPosition().y > 270; }),
        {"a grenade brings the hut down",
         [=] {
             // Tested before throwing, so no further grenade is spent once the hut is down.
             if (hut()->isDestroyed())
                 return true;
             // Leaves more than 6 of game time between throws, so that one grenade can do its work
             // before the next. If the hut still stands, the step tries again while grenades last.
             if (game.timer.time - *throwTime > 6 && game.grenades > 0) {
                 // The hut's position is in the world; the canvas offset turns it into the place
                 // on screen that the mouse needs. It is worked out anew for each throw, so a
                 // moved view does no harm.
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
                 failStep("the mission end screen does not show a win");
             return true;
         }},
        {"a key goes on past the debriefing",
         [=] {
             // The key is held back until the screen has been open for 0.6 on the real-time clock,
             // the one openTime is compared with; the game's own timer isn't used here.
             if (float(Realtime::now) - missionEndScreen.openTime < 0.6f)
                 return false;
             press(AppKey::Space);
             return true;
         }},
        {"the next level's briefing follows at once, without the scene before it",
         [] {
             // Waits only while the debriefing is still up. Whatever screen comes next must be the
             // briefing, so a scene played in between is reported and not waited through.
             if (appScreen == AppScreen::MissionEnd)
                 return false;
             if (appScreen != AppScreen::MissionObjectives || currentLevel.file != "grass-positive-contact.xml")
                 failStep("not the next level's briefing");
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
             // The campaign item is a pointer and may be null, so it is tested before its fields
             // are read.
             if (currentLevel.file != "hq.xml" || !currentCampaignItem || !currentCampaignItem->isCutscene ||
                 currentCampaignItem->cutscene != "hq-plan9")
                 failStep("not the scene 'hq-plan9' on its stage");
             return true;
         }},
        {"the officer opens the talk while the skip hint shows",
         [] {
             Recruit* officer = speaker(3);
             // The officer may not be cast yet, or may not have begun to speak; both cases wait.
             // Whether a speech is showing is asked for the current game time.
             if (!officer || !officer->getSpeech().isShowing(game.timer.time))
                 return false;
             if (officer->getSpeech().bubble.lines != std::vector<std::string>{"Sit down, private."})
                 failStep("the scene's dialogue does not open with its first line");
             if (skipCaption.lines != std::vector<std::string>{"Press ESC to skip."})
                 failStep("no skip hint");
             press(AppKey::Escape);
             return true;
         }},
        {"skipping the scene leads to the level's briefing",
         [] { return appScreen == AppScreen::MissionObjectives && currentLevel.file == "grass-positive-contact.xml"; }},
    };
}

}

TEST_F(ScreenFlow, FromTheMainMenuThroughAWonTutorialToTheNextLevelAndTheSceneBeforeItOnTheMap) {
    std::vector<AppScreen> const screens = play(playerScript(), {"--speed", "3"});
    // Playing stands here twice, first for the tutorial and then for the headquarters scene. The
    // briefing comes three times: for the locked marker, straight after the win, and after the
    // skipped scene.
    std::vector<AppScreen> const expected = {
        AppScreen::MainMenu, AppScreen::CampaignMap,      AppScreen::MissionObjectives, AppScreen::CampaignMap,
        AppScreen::Playing,  AppScreen::MissionEnd,       AppScreen::MissionObjectives, AppScreen::CampaignMap,
        AppScreen::Playing,  AppScreen::MissionObjectives};
    EXPECT_EQ(screens, expected);

    // The win is saved, and the roster with the tutorial's soldier promoted;
    // the others were drawn for the levels that waited behind the menus.
    std::filesystem::path const db = progressFile();
    // Exactly one row: opening the locked level's briefing and leaving it again must not count as
    // progress.
    EXPECT_EQ(savedRows(db, "SELECT campaign, level FROM progress"),
              std::vector<std::string>{"brakmoor|grass-tutorial"});
    EXPECT_EQ(savedRows(db, "SELECT count(*) FROM recruits WHERE rank = 1"), std::vector<std::string>{"1"});
    // Together with the count above, this shows that one soldier rose by one rank and nobody went
    // higher.
    EXPECT_EQ(savedRows(db, "SELECT count(*) FROM recruits WHERE rank > 1"), std::vector<std::string>{"0"});
}
