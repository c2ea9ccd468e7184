#include "game/campaign/Campaign.h"
#include "game/campaign/CampaignRoster.h"
#include "game/campaign/Progress.h"
#include "game/levels/LevelRegistry.h"
#include "game/props/Building.h"
#include "game/sheep/Sheep.h"
#include "game/squad/CheckpointMark.h"
#include "game/squad/PickupMoney.h"
#include "game/squad/Recruit.h"
#include "game/units/PlayerController.h"
#include "game/vehicles/Vehicle.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/GameGeometry.h"
#include "tests/squad/LevelFixture.h"
#include "tests/world/TestWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

// Every mission of the main campaign played to both of its ends: a short
// script of what a player does (destroy, collect, walk, wait, die) reaches
// the end that the level's own triggers decide.

namespace {

// What a script step does, again every quarter second while it lasts.
enum Act : unsigned {
    KillEnemies = 1 << 0,    // every alien, brain, fur ball and robot takes a deadly hit
    DestroySaucers = 1 << 1, // every saucer, so that its generators leave
    DestroyTurrets = 1 << 2,
    DestroyBuildings = 1 << 3,
    ClearMines = 1 << 4,    // every mine is shot
    CollectMoney = 1 << 5,  // the controlled soldier steps onto the money, pickup by pickup
    StandAt = 1 << 6,       // the squad stands at `at`
    Checkpoints = 1 << 7,   // the controlled soldier steps onto the open checkpoint marks
    PenSheep = 1 << 8,      // up to `count` free sheep (all with 0) walk into their pens
    KillFreeSheep = 1 << 9, // `count` sheep that are not penned die, once
    KillSquad = 1 << 10,
    // The squad takes the car and drives tight circles, and the brains walk
    // into its way, until it has `count` run-over hits; the step's other acts
    // wait until then.
    DriveOver = 1 << 11,
    // The clock runs six times as far each step, as under a time pill, so
    // that a long wait takes few steps.
    Hasten = 1 << 12,
};

struct Step {
    unsigned acts = 0;
    // Game time the step lasts; 0: until the mission ends.
    float seconds = 0;
    Vector2 at{};
    int count = 0;
};

// What must hold once the mission has ended.
enum class Then {
    Nothing,
    SquadAlive,    // the end came from the triggers, not from the squad's death
    NoMoreEnemies, // once a batch under way is out, no enemy comes for 20 s
};

struct Mission {
    char const* level;
    GameState end;
    std::vector<Step> script;
    Then then = Then::Nothing;
    // The bound on the whole run, in game time.
    float seconds = 120;
};

Step const killAll{KillEnemies | DestroySaucers};
Step const dieAtOnce{KillSquad};

// One win and one loss for each of the 53 levels of the main campaign, in
// campaign order, and the extra ends that three missions are known for.
std::vector<Mission> const missions = {
    {"grass-tutorial", GameState::Completed, {{DestroyBuildings}}},
    {"grass-tutorial", GameState::Failed, {dieAtOnce}},
    {"grass-positive-contact", GameState::Completed, {killAll}},
    {"grass-positive-contact", GameState::Failed, {dieAtOnce}},
    {"grass-join-the-army", GameState::Completed, {killAll}},
    {"grass-join-the-army", GameState::Failed, {dieAtOnce}},
    {"grass-sure-shot", GameState::Completed, {killAll}},
    {"grass-sure-shot", GameState::Failed, {dieAtOnce}},
    {"grass-2-02", GameState::Completed, {killAll}},
    {"grass-2-02", GameState::Failed, {dieAtOnce}},
    {"grass-first-day-in-the-mines", GameState::Completed, {killAll}},
    {"grass-first-day-in-the-mines", GameState::Failed, {dieAtOnce}},
    {"grass-one-more-mission", GameState::Completed, {killAll}},
    {"grass-one-more-mission", GameState::Failed, {dieAtOnce}},
    {"grass-pit-stop-boys", GameState::Completed, {killAll}},
    {"grass-pit-stop-boys", GameState::Failed, {dieAtOnce}},
    {"grass-2-01", GameState::Completed, {killAll}},
    {"grass-2-01", GameState::Failed, {dieAtOnce}},
    {"grass-cars-that-go-boom", GameState::Completed, {killAll}},
    {"grass-cars-that-go-boom", GameState::Failed, {dieAtOnce}},
    {"snow-found-my-rosebud", GameState::Completed, {killAll}},
    {"snow-found-my-rosebud", GameState::Failed, {dieAtOnce}},
    // The three lamps lit, then the south-east corner calls the bombers.
    {"snow-accept-my-sacrifice",
     GameState::Completed,
     {{StandAt, 1, {255, 472}},
      {StandAt, 1, {777, 344}},
      {StandAt, 1, {1515, 217}},
      {KillEnemies | StandAt, 0, {1700, 1850}}}},
    {"snow-accept-my-sacrifice", GameState::Failed, {dieAtOnce}},
    {"snow-gunz-yo", GameState::Completed, {killAll}},
    {"snow-gunz-yo", GameState::Failed, {dieAtOnce}},
    {"grass-walk-this-way", GameState::Completed, {{KillEnemies | DestroySaucers | ClearMines}}},
    {"grass-walk-this-way", GameState::Failed, {dieAtOnce}},
    {"grass-2-03", GameState::Completed, {{KillEnemies | DestroySaucers | CollectMoney}}},
    {"grass-2-03", GameState::Failed, {dieAtOnce}},
    {"grass-2-06", GameState::Completed, {{KillEnemies | CollectMoney}}},
    {"grass-2-06", GameState::Failed, {dieAtOnce}},
    {"grass-2-25", GameState::Completed, {killAll}},
    {"grass-2-25", GameState::Failed, {dieAtOnce}},
    {"grass-2-22", GameState::Completed, {killAll}},
    {"grass-2-22", GameState::Failed, {dieAtOnce}},
    // Held for the whole countdown and siege; then the generators stop.
    {"grass-stayin'-alive", GameState::Completed, {{KillEnemies | Hasten}}, Then::NoMoreEnemies, 300},
    {"grass-stayin'-alive", GameState::Failed, {dieAtOnce}},
    {"grass-stayin'-alive", GameState::Failed, {{KillFreeSheep, 1, {}, 3}}, Then::SquadAlive},
    {"grass-2-24", GameState::Completed, {killAll}},
    {"grass-2-24", GameState::Failed, {dieAtOnce}},
    {"snow-if-i-should-fall-behind", GameState::Completed, {{KillEnemies | DestroyTurrets}}},
    {"snow-if-i-should-fall-behind", GameState::Failed, {dieAtOnce}},
    {"snow-little-creatures", GameState::Completed, {killAll}},
    {"snow-little-creatures", GameState::Failed, {dieAtOnce}},
    {"snow-against-robots", GameState::Completed, {killAll}},
    {"snow-against-robots", GameState::Failed, {dieAtOnce}},
    {"grass-lay-my-burden-down", GameState::Completed, {killAll}},
    {"grass-lay-my-burden-down", GameState::Failed, {dieAtOnce}},
    {"grass-2-04", GameState::Completed, {killAll}},
    {"grass-2-04", GameState::Failed, {dieAtOnce}},
    {"grass-batalla-grande", GameState::Completed, {killAll}},
    {"grass-batalla-grande", GameState::Failed, {dieAtOnce}},
    {"grass-2-07", GameState::Completed, {killAll}},
    {"grass-2-07", GameState::Failed, {dieAtOnce}},
    {"grass-2-10", GameState::Completed, {killAll}},
    {"grass-2-10", GameState::Failed, {dieAtOnce}},
    {"grass-2-11", GameState::Completed, {killAll}},
    {"grass-2-11", GameState::Failed, {dieAtOnce}},
    {"grass-hold-on-to-your-genre", GameState::Completed, {{KillEnemies | Checkpoints}}},
    {"grass-hold-on-to-your-genre", GameState::Failed, {dieAtOnce}},
    {"grass-2-12", GameState::Completed, {killAll}},
    {"grass-2-12", GameState::Failed, {dieAtOnce}},
    {"grass-2-13", GameState::Completed, {killAll}},
    {"grass-2-13", GameState::Failed, {dieAtOnce}},
    {"grass-2-08", GameState::Completed, {killAll}},
    {"grass-2-08", GameState::Failed, {dieAtOnce}},
    {"grass-2-15", GameState::Completed, {killAll}},
    {"grass-2-15", GameState::Failed, {dieAtOnce}},
    {"sand-we-ate-sand", GameState::Completed, {killAll}},
    {"sand-we-ate-sand", GameState::Failed, {dieAtOnce}},
    {"sand-it's-tricky", GameState::Completed, {killAll}},
    {"sand-it's-tricky", GameState::Failed, {dieAtOnce}},
    {"sand-boom-boom", GameState::Completed, {killAll}},
    {"sand-boom-boom", GameState::Failed, {dieAtOnce}},
    {"sand-desert-skies", GameState::Completed, {killAll}},
    {"sand-desert-skies", GameState::Failed, {dieAtOnce}},
    {"sand-dead-road", GameState::Completed, {killAll}},
    {"sand-dead-road", GameState::Failed, {dieAtOnce}},
    {"sand-triple-trouble", GameState::Completed, {killAll}},
    {"sand-triple-trouble", GameState::Failed, {dieAtOnce}},
    {"grass-2-16", GameState::Completed, {killAll}},
    {"grass-2-16", GameState::Failed, {dieAtOnce}},
    {"grass-2-17", GameState::Completed, {killAll}},
    {"grass-2-17", GameState::Failed, {dieAtOnce}},
    // Every sheep driven home; one may die first.
    {"grass-new-shepherd-in-town",
     GameState::Completed,
     {{KillEnemies | ClearMines | KillFreeSheep, 1, {}, 1}, {KillEnemies | PenSheep}},
     Then::Nothing,
     300},
    {"grass-new-shepherd-in-town", GameState::Failed, {dieAtOnce}},
    // Out of the start box, and the time limit runs out 29 + 480 s later.
    {"grass-new-shepherd-in-town", GameState::Failed, {{KillEnemies | StandAt, 0, {1400, 900}}}, Then::SquadAlive, 600},
    // Three penned and one dead: the last free sheep's death is a second death.
    {"grass-new-shepherd-in-town",
     GameState::Failed,
     {{KillEnemies | ClearMines | KillFreeSheep, 1, {}, 1},
      {KillEnemies | PenSheep, 150, {}, 3},
      {KillFreeSheep, 0, {}, 1}},
     Then::SquadAlive,
     300},
    {"grass-2-05", GameState::Completed, {killAll}},
    {"grass-2-05", GameState::Failed, {dieAtOnce}},
    {"grass-2-19", GameState::Completed, {killAll}},
    {"grass-2-19", GameState::Failed, {dieAtOnce}},
    {"grass-2-21", GameState::Completed, {killAll}},
    {"grass-2-21", GameState::Failed, {dieAtOnce}},
    {"grass-2-14", GameState::Completed, {killAll}},
    {"grass-2-14", GameState::Failed, {dieAtOnce}},
    // North through both boxes, then the car runs the brains over 100 times
    // before the saucers fall.
    {"grass-on-a-gravel-road",
     GameState::Completed,
     {{StandAt, 1, {300, 1780}}, {StandAt, 1, {300, 1630}}, {DriveOver | KillEnemies | DestroySaucers, 0, {}, 100}},
     Then::Nothing,
     600},
    {"grass-on-a-gravel-road", GameState::Failed, {dieAtOnce}},
    {"grass-2-18", GameState::Completed, {killAll}},
    {"grass-2-18", GameState::Failed, {dieAtOnce}},
    {"grass-2-23", GameState::Completed, {killAll}},
    {"grass-2-23", GameState::Failed, {dieAtOnce}},
    {"grass-2-20", GameState::Completed, {killAll}},
    {"grass-2-20", GameState::Failed, {dieAtOnce}},
    {"grass-2-09", GameState::Completed, {killAll}},
    {"grass-2-09", GameState::Failed, {dieAtOnce}},
    // Crossing x 2112 starts the finale, which ends the mission won.
    {"grass-take-me-to-your-leader-", GameState::Completed, {{KillEnemies | StandAt, 0, {2128, 300}}}},
    {"grass-take-me-to-your-leader-", GameState::Failed, {dieAtOnce}},
};

// A level started as the shell starts it, played by a script.
class MissionRun : public TestWorld {
public:
    explicit MissionRun(LevelData const& level) {
        startLevel(game, level, roster);
        for (auto const& a : game.actors)
            if (auto* r = dynamic_cast<Recruit*>(a.get())) {
                control(*r);
                break;
            }
    }
    ~MissionRun() { game.clear(); }

    // Runs the script, then the world, until the mission ends or `seconds` have passed.
    void play(std::vector<Step> const& script, float seconds) {
        float const end = now() + seconds;
        for (Step const& step : script) {
            float const stepEnd = step.seconds > 0 ? now() + step.seconds : end;
            onceDone = false;
            while (now() < stepEnd && now() < end && !ended()) {
                act(step);
                stepUntil(0.25f, [&] { return ended(); });
            }
        }
        stepUntil(end - now(), [&] { return ended(); });
        game.timer.speedFactor = 1.0f;
    }

    // A scene that takes control holds the world in "Cutscene" for a while;
    // the mission goes on after it, or the scene itself ends it.
    bool ended() const { return game.state != GameState::Playing && game.state != GameState::Cutscene; }

    bool squadAlive() {
        for (auto const& a : game.actors)
            if (a->kind() == ActorKind::Recruit && a->isAlive())
                return true;
        return false;
    }

    int enemies() const {
        int n = 0;
        for (auto const& a : game.actors)
            n += isEnemyKind(a->kind()) ? 1 : 0;
        return n;
    }

    // The sheep and soldiers as they stand, for a failure message.
    std::string describe() const {
        std::string text;
        for (auto const& a : game.actors) {
            if (auto* s = dynamic_cast<Sheep*>(a.get()))
                text += fmt::format("\nsheep in state {} with {:.2f} at {:.0f}, {:.0f}", int(s->getState()),
                                    s->getEnergy()->getValue(), s->getPosition().x, s->getPosition().y);
            if (a->kind() == ActorKind::Recruit)
                text += fmt::format("\nsoldier with {:.2f}", a->getEnergy()->getValue());
        }
        return text;
    }

private:
    void act(Step const& step) {
        // The others wait until the car has run enough over.
        if ((step.acts & DriveOver) && !drivenOver(step.count))
            return;
        auto hitAll = [&](auto wanted) {
            for (auto const& a : game.actors)
                if (wanted(*a) && a->isAlive())
                    a->getEnergy()->damage(100);
        };
        if (step.acts & KillEnemies)
            hitAll([](Actor& a) { return isEnemyKind(a.kind()); });
        if (step.acts & DestroySaucers)
            hitAll([](Actor& a) { return a.kind() == ActorKind::Saucer; });
        if (step.acts & DestroyTurrets)
            hitAll([](Actor& a) { return a.kind() == ActorKind::LaserTurret; });
        if (step.acts & DestroyBuildings)
            hitAll([](Actor& a) { return dynamic_cast<Building*>(&a) != nullptr; });
        if (step.acts & ClearMines)
            hitAll([](Actor& a) { return a.kind() == ActorKind::Mine; });
        if (step.acts & KillSquad)
            hitAll([](Actor& a) { return a.kind() == ActorKind::Recruit; });
        if (step.acts & CollectMoney)
            stepOnto([](Actor& a) {
                auto* p = dynamic_cast<PickupMoney*>(&a);
                return p && p->isActive() && !p->isCollected();
            });
        if (step.acts & Checkpoints)
            stepOnto([](Actor& a) {
                auto* m = dynamic_cast<CheckpointMark*>(&a);
                return m && !m->waiting && !m->reached;
            });
        if (step.acts & StandAt)
            moveSquad(step.at);
        if (step.acts & PenSheep)
            penSheep(step.count);
        game.timer.speedFactor = step.acts & Hasten ? 1.0f / 6 : 1.0f;
        if ((step.acts & KillFreeSheep) && !onceDone)
            killFreeSheep(step.count);
        onceDone = true;
    }

    // The controlled soldier goes to the first actor that `wanted` picks.
    template <class Wanted>
    void stepOnto(Wanted wanted) {
        for (auto const& a : game.actors)
            if (wanted(*a)) {
                moveSoldier(a->getBody()->getPosition());
                return;
            }
    }

    void moveSoldier(Vector2 p) {
        if (Controllable* unit = game.playerController->getPlayer()) {
            unit->getBody()->setPosition(p);
            unit->goTo(p);
        }
    }

    void moveSquad(Vector2 p) {
        float offset = 0;
        for (auto const& a : game.actors)
            if (a->kind() == ActorKind::Recruit && a->isAlive()) {
                Vector2 const place = p + Vector2(offset, 0);
                offset += 30;
                // One already there is left alone: a new goal costs a path search.
                if (GameGeometry::WithinRange(a->getBody()->getPosition(), place, 20))
                    continue;
                a->getBody()->setPosition(place);
                a->getControllable()->goTo(place);
            }
    }

    // True once the car has `hits` run-over hits; until then the squad takes
    // the car and drives it round in tight circles, and the brains that the
    // generators send walk into its way one at a time.
    bool drivenOver(int hits) {
        Vehicle* car = nullptr;
        for (auto const& a : game.actors)
            if ((car = dynamic_cast<Vehicle*>(a.get())))
                break;
        if (!car || car->getRunOverCount() >= hits)
            return true;
        Controllable* unit = game.playerController->getPlayer();
        if (!unit)
            return false;
        if (unit != car->getControllable()) {
            moveSquad(car->getBody()->getPosition() + Vector2(0, 30));
            unit->requestBoarding();
            return false;
        }
        Vector2 const at = car->getBody()->getPosition();
        auto ahead = [&](float turn, float distance) {
            float const h = car->getHeading() + turn;
            return at + Vector2(std::sin(h), -std::cos(h)) * distance;
        };
        car->goTo(ahead(1.0f, 100));
        for (auto const& a : game.actors)
            if (a->kind() == ActorKind::Brain && a->isAlive()) {
                a->getBody()->setPosition(ahead(0.3f, 60));
                break;
            }
        return false;
    }

    void penSheep(int most) {
        int sent = 0;
        for (auto const& a : game.actors)
            if (auto* s = dynamic_cast<Sheep*>(a.get()); s && s->isAlive()) {
                SheepState const state = s->getState();
                if (state == SheepState::ToPen || state == SheepState::Penned) {
                    ++sent;
                    continue;
                }
                if (most && sent >= most)
                    return;
                s->park();
                ++sent;
            }
    }

    void killFreeSheep(int n) {
        for (auto const& a : game.actors)
            if (auto* s = dynamic_cast<Sheep*>(a.get()); n > 0 && s && s->isAlive() &&
                                                         s->getState() != SheepState::Penned &&
                                                         s->getState() != SheepState::ToPen) {
                s->getEnergy()->damage(100);
                --n;
            }
    }

    CampaignRoster roster;
    bool onceDone = false;
};

void PrintTo(Mission const& m, std::ostream* os) {
    *os << m.level << (m.end == GameState::Completed ? " won" : " lost");
}

class MissionTable : public testing::TestWithParam<Mission> {};

TEST_P(MissionTable, EndsAsItsLevelSays) {
    Mission const& mission = GetParam();
    int const index = findLevelFile(std::string(mission.level) + ".xml");
    ASSERT_GE(index, 0) << mission.level;
    MissionRun run(getLevelData(unsigned(index)));
    ASSERT_NE(run.game.winTrigger, nullptr);
    ASSERT_NE(run.game.loseTrigger, nullptr);
    run.step();
    ASSERT_EQ(run.game.state, GameState::Playing) << "nothing decided at the start";

    run.play(mission.script, mission.seconds);
    ASSERT_EQ(run.game.state, mission.end)
        << GameStateName(run.game.state) << " after " << run.now() << " s" << run.describe();
    switch (mission.then) {
    case Then::Nothing:
        break;
    case Then::SquadAlive:
        EXPECT_TRUE(run.squadAlive());
        break;
    case Then::NoMoreEnemies: {
        // A batch under way is finished; then nothing more comes.
        run.runFor(10);
        int const afterBatch = run.enemies();
        run.runFor(20);
        EXPECT_LE(run.enemies(), afterBatch) << "enemies still come after the end";
        break;
    }
    }
}

TEST(MissionTable, WinsAndLosesEveryLevelOfTheMainCampaign) {
    Campaign const* campaign = findCampaign("brakmoor");
    ASSERT_NE(campaign, nullptr);
    for (Campaign::Item const* item : Progress::LevelsForMap(*campaign))
        for (GameState end : {GameState::Completed, GameState::Failed}) {
            bool found = false;
            for (Mission const& m : missions)
                found = found || (m.level == item->level && m.end == end);
            EXPECT_TRUE(found) << item->level << (end == GameState::Completed ? " is never won" : " is never lost");
        }
}

std::string missionName(testing::TestParamInfo<Mission> const& info) {
    std::string name = std::to_string(info.index) + "_";
    for (char c : std::string(info.param.level))
        name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    name += info.param.end == GameState::Completed ? "_won" : "_lost";
    return name;
}

INSTANTIATE_TEST_SUITE_P(Campaign, MissionTable, testing::ValuesIn(missions), missionName);

}
