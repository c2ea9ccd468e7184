#include "Common/Realtime.h"
#include "game/campaign/Preferences.h"
#include "game/shell/Globals.h"
#include "game/squad/Recruit.h"
#include "game/world/Energy.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"
#include "tests/flow/SavedRows.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The end of a mission in a game run from its own event entry point: the
// real time it waits before the debriefing, and what the roster keeps. The
// save folder starts with a roster, as a player's earlier run left it.
namespace {

using Lines = std::vector<std::string>;
using MissionEnd = PlayedGame;

std::filesystem::path database;

// When the world's state changed, and the real time of the last frame that
// still played and of the frame that opened the debriefing.
float changedAt = 0;
float lastPlayed = 0;
float debriefed = 0;

void noteFrame() {
    if (appScreen == AppScreen::Playing)
        lastPlayed = float(Realtime::now);
    else if (appScreen == AppScreen::MissionEnd && debriefed == 0)
        debriefed = float(Realtime::now);
}

// The world's soldiers as "id name rank", in actor-list order.
Lines squad() {
    Lines found;
    for (auto const& a : game.actors) {
        if (a->kind() != ActorKind::Recruit)
            continue;
        RecruitIdentity const& r = static_cast<Recruit&>(*a).getIdentity();
        found.push_back(std::to_string(r.uniqueId) + " " + r.name + " " + std::to_string(r.rank));
    }
    return found;
}

Lines sortedSquad() {
    Lines s = squad();
    std::sort(s.begin(), s.end());
    return s;
}

Lines savedRoster() { return savedRows(database, "SELECT unique_id, name, rank FROM recruits ORDER BY unique_id"); }

Recruit* soldier(uint64_t id) {
    for (auto const& a : game.actors)
        if (a->kind() == ActorKind::Recruit && static_cast<Recruit&>(*a).getIdentity().uniqueId == id)
            return static_cast<Recruit*>(a.get());
    return nullptr;
}

std::string screenName(AppScreen screen) { return "screen " + std::to_string(int(screen)); }

// The level plays with the squad expected. A debriefing before it is left by
// the frame that handles the key given to it.
Step squadIsSent(std::string name, Lines expected) {
    auto debriefingFrames = std::make_shared<int>(0);
    return {std::move(name), [=] {
                if (appScreen == AppScreen::MissionEnd) {
                    if (++*debriefingFrames > 1)
                        failStep("the debriefing stays after its key");
                    return *debriefingFrames > 1;
                }
                if (appScreen != AppScreen::Playing) {
                    failStep("the game went on to " + screenName(appScreen));
                    return true;
                }
                if (currentLevel.file != "grass-2-02.xml") {
                    failStep("another level plays: " + currentLevel.file);
                    return true;
                }
                if (game.timer.time < 0.3f)
                    return false;
                if (sortedSquad() != expected)
                    failStep("sent " + std::to_string(squad().size()) + " others: " + squad()[0]);
                return true;
            }};
}

// One soldier falls, and the mission ends as given.
Step missionEnds(std::string name, uint64_t fallen, GameState end) {
    return {std::move(name), [=] {
                Recruit* r = soldier(fallen);
                if (!r) {
                    failStep("no such soldier");
                    return true;
                }
                r->getEnergy()->setValue(0);
                game.setState(end);
                changedAt = game.stateChangeTime;
                debriefed = 0;
                return true;
            }};
}

// The debriefing opens with the first frame that is its wait after the end:
// a frame that plays on past it, or another screen, means it is not coming.
Step debriefingAfter(std::string name, float wait, bool won, Lines roster, Lines progress) {
    return {std::move(name), [=] {
                if (appScreen == AppScreen::Playing && lastPlayed - changedAt < wait)
                    return false;
                if (appScreen != AppScreen::MissionEnd) {
                    failStep("no debriefing: " + screenName(appScreen) + " shows " +
                             std::to_string(lastPlayed - changedAt) + " s after the end");
                    return true;
                }
                if (debriefed - changedAt < wait || lastPlayed - changedAt >= wait)
                    failStep("the debriefing came " + std::to_string(debriefed - changedAt) +
                             " s after the end; the last played frame " + std::to_string(lastPlayed - changedAt));
                if (missionEndScreen.success != won)
                    failStep("the debriefing tells another outcome");
                if (savedRoster() != roster)
                    failStep("the saved roster is not the squad's fate");
                // Only a win is a finished level, on the map as in the save.
                if (savedRows(database, "SELECT campaign, level FROM progress") != progress)
                    failStep("the saved progress is not the mission's outcome");
                if (campaignProgress.finished.size() != progress.size())
                    failStep("the campaign's progress is not the mission's outcome");
                return true;
            }};
}

std::vector<Step> missionScript() {
    return {
        // Sorted by rank, the two highest go: 42 and 41; 43 and 44 stay home.
        squadIsSent("the saved roster's best are sent", {"41 Kid Kyle 2", "42 Ace Alex 1"}),
        missionEnds("Ace Alex falls and the mission is lost", 42, GameState::Failed),
        debriefingAfter("the lost debriefing", 1.5f, false, {"41|Kid Kyle|2", "43|Mad Mike|0", "44|Big Ben|0"}, {}),
        {"a key after a moment restarts the level",
         [] {
             if (float(Realtime::now) - missionEndScreen.openTime < 0.5f)
                 return false;
             press(AppKey::Space);
             return true;
         }},
        squadIsSent("the restart sends the best of the roster that is left", {"41 Kid Kyle 2", "44 Big Ben 0"}),
        missionEnds("Big Ben falls and the mission is won", 44, GameState::Completed),
        debriefingAfter("the won debriefing", 4.2f, true, {"41|Kid Kyle|3", "43|Mad Mike|0"}, {"brakmoor|grass-2-02"}),
    };
}

}

TEST_F(MissionEnd, TheDebriefingWaitsItsRealTimeAndTheSavedRosterLosesTheFallenAndPromotesTheSurvivorsOfAWin) {
    database = progressFile();
    {
        Preferences earlier;
        ASSERT_TRUE(earlier.open(database));
        CampaignRoster roster;
        roster.recruits = {{41, "Kid Kyle", 2, false},
                           {42, "Ace Alex", 1, false},
                           {43, "Mad Mike", 0, false},
                           {44, "Big Ben", 0, false}};
        ASSERT_TRUE(earlier.saveRoster("brakmoor", roster));
    }
    play(missionScript(), {"--level", "grass-2-02"}, noteFrame);
    EXPECT_EQ(savedRows(database, "SELECT campaign, level FROM progress"), Lines{"brakmoor|grass-2-02"});
}
