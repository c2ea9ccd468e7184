/*
 * Plays one level in a debug run, presses the developer's keys and checks what each did, in the
 * game's own state or in the saved progress. The script is built from functions that return steps,
 * mostly in pairs: one step presses a key, and the next, a frame later, compares. All parts act on
 * the same running game, so a step starts from what the steps before it left, and the expected
 * progress and level numbers depend on that order. What a pair has to share is kept in a file
 * variable or behind a shared pointer.
 */
#include "game/render/Camera.h"
#include "game/shell/Globals.h"
#include "game/squad/Recruit.h"
#include "game/squad/RecruitRank.h"
#include "game/strikes/AirStrike.h"
#include "game/world/Energy.h"
#include "tests/flow/FlowScript.h"
#include "tests/flow/HeldSoldier.h"
#include "tests/flow/PlayedGame.h"
#include "tests/flow/PlayerInput.h"
#include "tests/flow/SavedRows.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The developer's keys of a --debug run, pressed in a played level of a game
// run from its own event entry point.
namespace {

using Lines = std::vector<std::string>;
using DebugKeys = PlayedGame;

std::filesystem::path database;

// Finds the first air strike among the actors, or null when there is none. It searches anew at
// each call, so no pointer is kept from one frame to the next.
AirStrike* airStrike() {
    for (auto const& a : game.actors)
        if (a->kind() == ActorKind::AirStrike)
            return static_cast<AirStrike*>(a.get());
    return nullptr;
}

// The saved progress of the main campaign, in the order it was written.
Lines savedProgress() {
    return savedRows(database, "SELECT level FROM progress WHERE campaign = 'brakmoor' ORDER BY rowid");
}

// The game time at which the last keys were pressed.
float keyTime = 0;

// Presses a key some times in one frame; a step before the next frame checks what they did.
void pressThenCheck(std::vector<Step>& steps, uint32_t key, int times, std::string const& outcome,
                    std::function<void()> check) {
    std::string const name = std::to_string(times) + " x " + char(key);
    steps.push_back({name, [=] {
                         // Read before the press, so that talkSteps can compare a speech's start
                         // with it exactly, without a tolerance for the frame's length.
                         keyTime = game.timer.time;
                         press(key, times);
                         return true;
                     }});
    steps.push_back({name + " " + outcome, [=] {
                         check();
                         return true;
                     }});
}

std::vector<Step> strikeSteps() {
    return {
        {"b starts the waiting air strike",
         [] {
             // A strike already started would let the next step pass without the key having done
             // anything, so it has to be found waiting first.
             if (!airStrike() || airStrike()->hasStarted())
                 failStep("no air strike waits for its trigger");
             press('B');
             return true;
         }},
        {"the strike has started",
         [] {
             if (!airStrike()->hasStarted())
                 failStep("the strike still waits");
             return true;
         }},
    };
}

// Each u makes the held soldier say the next of the four lines for 3 s, and round again.
std::vector<Step> talkSteps() {
    // Five entries for four lines: the fifth press has to bring the first line back. The first
    // press must give the first line, so no step before these may press u.
    Lines const said[] = {
        {"Those morons are", "having a party."},
        {"Let's kill them."},
        {"Ssssh!"},
        {"One of your comrades has", "been captured by aliens.", "We should do something."},
        {"Those morons are", "having a party."},
    };
    std::vector<Step> steps;
    for (Lines const& lines : said) {
        pressThenCheck(steps, 'U', 1, "says " + lines[0], [=] {
            Speech const& speech = heldSoldier()->getSpeech();
            if (speech.bubble.lines != lines)
                failStep("says '" + speech.bubble.lines[0] + "'");
            if (speech.start != keyTime || speech.duration != 3.0f)
                failStep("not for 3 s from the key");
        });
    }
    return steps;
}

// The keys that change the played world or its view at once, each checked
// against what it was just before the key.
std::vector<Step> worldKeySteps() {
    // What note saw just before the latest key. Each case compares with this and not with the
    // state at the start, so the second O is checked against the overlays the first one left.
    struct Before {
        int grenades;
        uint8_t overlays;
        Map::LineWalk lineWalk;
        uint8_t mineDetector;
        RecruitRank rank;
        RecruitRank fallenRank;
    };
    // Shared, because note and the checks are copied into steps that run after this function has
    // returned, and all the copies must see the same values.
    auto before = std::make_shared<Before>();
    // A soldier other than the held one, felled before r.
    auto fallen = std::make_shared<Recruit*>(nullptr);
    // The fallen soldier's rank is a filler, RecruitRank(0), until the step for r has chosen one;
    // only the check for r reads it.
    auto note = [=] {
        *before = {game.grenades,
                   parameters.overlays,
                   game.map.lineWalk,
                   game.mineDetector,
                   heldSoldier()->getIdentity().rank,
                   *fallen ? (*fallen)->getIdentity().rank : RecruitRank(0)};
    };
    Lines const hint = {"WASD or the arrows walk.", "Left click fires, right click or space throws.",
                        "E gets you in and out of vehicles."};
    struct Case {
        uint32_t key;
        int times;
        std::string outcome;
        std::function<void()> check;
    };
    // Pressed twice: on, then off again, the held soldier's detector following each time.
    auto const mineDetectorSwitched = [=] {
        if (game.mineDetector == before->mineDetector)
            failStep("the mine detector stays as it was");
        if (heldSoldier()->getMineDetector().enabled != bool(game.mineDetector))
            failStep("the held soldier's detector is not the squad's");
    };
    std::vector<Case> const cases = {
        {'G', 2, "adds two grenades",
         [=] {
             if (game.grenades != before->grenades + 2)
                 failStep("grenades " + std::to_string(game.grenades));
         }},
        {'K', 1, "shakes the camera",
         [] {
             Camera const& c = *cameraSwitcher.getCurrentCamera();
             if (c.shakeStart < 0 || c.shakeAmplitude != 1.0f || c.shakeFrequency != 40.0f || c.shakeDuration != 0.6f)
                 failStep("not the shake of amplitude 1, 40 per second, for 0.6 s");
         }},
        {'O', 1, "turns the overlays over",
         [=] {
             if (parameters.overlays == before->overlays)
                 failStep("the overlays stay as they were");
         }},
        {'O', 1, "turns them back",
         [=] {
             if (parameters.overlays == before->overlays)
                 failStep("the overlays stay as they were");
         }},
        {'L', 1, "switches the line walk",
         [=] {
             if (game.map.lineWalk == before->lineWalk)
                 failStep("the line walk stays as it was");
         }},
        {'M', 1, "switches the mine detector, and the held soldier's with it", mineDetectorSwitched},
        {'M', 1, "switches it back, for the held soldier too", mineDetectorSwitched},
        {'R', 1, "promotes the living soldiers only",
         [=] {
             if (heldSoldier()->getIdentity().rank != NextRank(before->rank))
                 failStep("rank " + std::to_string(int(heldSoldier()->getIdentity().rank)));
             if ((*fallen)->getIdentity().rank != before->fallenRank)
                 failStep("the fallen soldier is promoted");
         }},
        {'Y', 1, "shows the keys hint",
         [=] {
             if (keysHintCaption.lines != hint)
                 failStep("the hint shows " + std::to_string(keysHintCaption.lines.size()) + " lines");
         }},
        {'Y', 1, "hides it again",
         [] {
             if (!keysHintCaption.lines.empty())
                 failStep("the hint still shows");
         }},
        // The cameras in turn; the manual one gives way to the target track
        // at once while the world asks for none, so two steps reach free look.
        {'C', 2, "switches on to free look",
         [] {
             if (cameraSwitcher.current != freeLookCamera)
                 failStep("camera " + std::to_string(cameraSwitcher.current));
         }},
        {'C', 1, "comes round to the target track",
         [] {
             if (cameraSwitcher.current != targetTrackCamera)
                 failStep("camera " + std::to_string(cameraSwitcher.current));
         }},
    };
    std::vector<Step> steps;
    // The steps capture by value and so keep their own copy of the case, as the table is gone by
    // the time they run.
    for (Case const& c : cases) {
        std::string const name = std::to_string(c.times) + " x " + char(c.key);
        steps.push_back({name, [=] {
                             if (c.key == 'R') {
                                 // The loop has no break, so the last matching recruit is taken.
                                 // The held soldier is passed over, since he has to stay alive to
                                 // be promoted.
                                 for (auto const& a : game.actors)
                                     if (a->kind() == ActorKind::Recruit && a.get() != heldSoldier())
                                         *fallen = static_cast<Recruit*>(a.get());
                                 if (!*fallen) {
                                     failStep("no second soldier to fell");
                                     return true;
                                 }
                                 (*fallen)->getEnergy()->setValue(0);
                             }
                             // Wipes any shake already in the camera, so that a leftover one with
                             // the same numbers can't pass for the key's.
                             if (c.key == 'K') {
                                 Camera& camera = *cameraSwitcher.getCurrentCamera();
                                 camera.shakeStart = -1;
                                 camera.shakeAmplitude = camera.shakeFrequency = camera.shakeDuration = 0;
                             }
                             // This comes after the changes for r and k and before the press: by
                             // now the fallen soldier is known, and his rank is noted once his
                             // energy is 0.
                             note();
                             press(c.key, c.times);
                             return true;
                         }});
        steps.push_back({name + " " + c.outcome, [=] {
                             c.check();
                             return true;
                         }});
    }
    return steps;
}

// "-" and "=" finish the first n map levels, n kept between none and all.
std::vector<Step> progressSteps() {
    struct Case {
        uint32_t key;
        int times;
        Lines saved;
        char const* next;
    };
    // Stands for a long list: its length as text, then its last level. The check folds a saved
    // list of more than five rows into this form before comparing.
    Lines const all53 = {"53", "grass-take-me-to-your-leader-"};
    Lines const all52 = {"52", "grass-2-09"};
    // The cases follow on from one another. The number of finished levels goes 3, 2, 0, 1, 53, 52:
    // five steps down from 2 stop at 0, and sixty up from 1 stop at 53.
    std::vector<Case> const cases = {
        {'=', 3, {"grass-tutorial", "grass-positive-contact", "grass-join-the-army"}, "grass-sure-shot"},
        {'-', 1, {"grass-tutorial", "grass-positive-contact"}, "grass-join-the-army"},
        {'-', 5, {}, "grass-tutorial"},
        {'=', 1, {"grass-tutorial"}, "grass-positive-contact"},
        // Past the end: every map level, and one step back from there.
        {'=', 60, all53, ""},
        {'-', 1, all52, "grass-take-me-to-your-leader-"},
    };
    std::vector<Step> steps;
    for (Case const& c : cases) {
        pressThenCheck(steps, c.key, c.times, "saves its progress", [=] {
            Lines saved = savedProgress();
            // The long lists by their length and last level.
            if (saved.size() > 5)
                saved = {std::to_string(saved.size()), saved.back()};
            if (saved != c.saved)
                failStep("saved " + std::to_string(saved.size()) + " rows, not those");
            if (campaignMapScreen.currentLevelName() != c.next)
                failStep("the map offers '" + std::string(campaignMapScreen.currentLevelName()) + "'");
        });
    }
    // The = falls between two Escapes, so it arrives while the prompt that the first one opened is
    // up. All three are pressed in a single step, so this relies on the keys being handled in
    // order.
    steps.push_back({"Escape, = and Escape", [] {
                         press(AppKey::Escape);
                         press('=');
                         press(AppKey::Escape);
                         return true;
                     }});
    // Progress stood at 52 after the last case, so an accepted = would have made it 53. Starting
    // from 53 would prove nothing, since = changes nothing there.
    steps.push_back({"the abort prompt takes no debug key", [] {
                         if (savedProgress().size() != 52)
                             failStep("= acted on the abort prompt");
                         return true;
                     }});
    return steps;
}

// "," and "." play the level before or after, round the registry's ends.
std::vector<Step> levelSteps() {
    // The index is the level's place in the registry. From the starting level at 34 the keys lead
    // to 35, then to 33; 34 steps back from there pass 0 and come round to 57, the last, and one
    // step on gives 0.
    struct Case {
        uint32_t key;
        int times;
        int32_t index;
        char const* file;
    } const cases[] = {
        {'.', 1, 35, "grass-positive-contact.xml"},
        {',', 2, 33, "grass-on-a-gravel-road.xml"},
        {',', 34, 57, "hq.xml"},
        {'.', 1, 0, "snow-little-creatures.xml"},
    };
    std::vector<Step> steps;
    for (Case const& c : cases) {
        pressThenCheck(steps, c.key, c.times, std::string("plays ") + c.file, [=] {
            if (currentLevelIndex != c.index || currentLevel.file != c.file || appScreen != AppScreen::Playing)
                failStep("plays " + currentLevel.file);
        });
    }
    return steps;
}

std::vector<Step> debugScript() {
    // This step is tried again each frame until its condition holds. The later steps work on the
    // held soldier, so they may not start before there is one.
    std::vector<Step> steps = {{"the level is played", [] {
                                    return appScreen == AppScreen::Playing &&
                                           currentLevel.file == "grass-pit-stop-boys.xml" && heldSoldier() &&
                                           game.timer.time > 0.3f;
                                }}};
    // The order matters: the strike, talk and world keys need this level's strike and soldiers, so
    // the level keys, which replace the level, come last.
    for (auto const& part : {strikeSteps(), talkSteps(), worldKeySteps(), progressSteps(), levelSteps()})
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

}

TEST_F(DebugKeys, StrikeTalkProgressAndLevelKeysActWhilePlaying) {
    // The progress steps query this file while the game runs, so it has to be set before play
    // starts.
    database = progressFile();
    play(debugScript(), {"--debug", "--level", "grass-pit-stop-boys"});
}
