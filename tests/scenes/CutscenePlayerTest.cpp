/*
 * Checks how a CutscenePlaybackActor runs a scene: each test builds a short scene or names one
 * from the game's tables, adds the actor to a small world and steps it. Results are read from the
 * shared game object (caption, state, camera request, dialogue director) and from the log of what
 * speakers said and where they looked. CutsceneWorld starts scenes from their data; CastWorld adds
 * motionless soldiers, since implicit casting depends on place, colour and list order. Actors that
 * refer to each other by id are all added before link() is called.
 */
#include "SceneWorld.h"

#include "game/scenes/ComicCaption.h"
#include "game/scenes/CutsceneItems.h"
#include "game/scenes/CutscenePlaybackActor.h"
#include "game/scenes/DialogDirector.h"
#include "game/units/PlayerController.h"
#include "tests/triggers/TriggerWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CutsceneItems;

namespace {

// The scene is marked skippable whatever the arguments. With the default flags it runs alongside
// play and leaves the game state alone. The state tests combine the flags: endsLevel with success
// leads to Completed, endsLevel without it to CutsceneCompleted.
Cutscene scene(float length, std::vector<Cutscene::Item> items, bool takesControl = false, bool endsLevel = false,
               bool success = false) {
    Cutscene c;
    c.name = "test";
    c.length = length;
    c.takesControl = takesControl ? 1 : 0;
    c.endsLevel = endsLevel ? 1 : 0;
    c.success = success ? 1 : 0;
    c.skippable = 1;
    c.items = std::move(items);
    return c;
}

struct CutsceneWorld : ::testing::Test, SceneWorld {
    // The actor gets the address of c, so callers keep the scene in a named local while they step.
    // A scene built inside the call itself would be destroyed before the first step.
    CutscenePlaybackActor& start(Cutscene const& c) { return *add(std::make_unique<CutscenePlaybackActor>(game, &c)); }

    std::string shownCaption() const { return joined(game.hintCaption->lines); }

    // The caption after each of the next n steps.
    std::vector<std::string> captionsFor(int n) {
        std::vector<std::string> shown;
        for (int i = 0; i < n; ++i) {
            step();
            shown.push_back(shownCaption());
        }
        return shown;
    }
};

} // namespace

// The update that starts the scene plays nothing, so the first entry is empty. All four captions
// are then due at once, but an update takes one of them, giving A to D on steps 2 to 5. D stays on
// step 6 because its 10 s are not up.
TEST_F(CutsceneWorld, ItemsAtTimeZeroPlayFromTheSecondUpdateOnePerStep) {
    Cutscene const c = scene(10, {caption(0, 10, "A"), caption(0, 10, "B"), caption(0, 10, "C"), caption(0, 10, "D")});
    start(c);
    EXPECT_EQ(captionsFor(6), (std::vector<std::string>{"", "A", "B", "C", "D", "D"}));
}

TEST_F(CutsceneWorld, CaptionShowsWhileTheClockIsPastItsTimeAndWithinItsDuration) {
    Cutscene const c = scene(9, {caption(1, 4, "Hello|there"), caption(5, 3, "Next")});
    CutscenePlaybackActor& actor = start(c);
    step();
    // The scene's clock starts in its first update, so times are measured from after that step. An
    // item plays once the clock is past its time, at most one dt late; the factor 1.01 leaves room
    // for float rounding.
    float const begin = now();
    std::vector<std::pair<float, std::string>> changes;
    std::string last;
    // The callback notes changes of the text and returns false, so stepping goes on for the full
    // 10 s, past the scene's length of 9.
    stepUntil(10, [&] {
        if (shownCaption() != last)
            changes.push_back({now() - begin, shownCaption()});
        last = shownCaption();
        return false;
    });
    // Three changes also mean that no empty caption slips in between the two: the first runs out
    // at 1 + 4 = 5, just when the second is due. The second ends at 5 + 3 = 8, a second before the
    // scene does.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].second, "Hello|there");
    EXPECT_GT(changes[0].first, 1);
    EXPECT_LE(changes[0].first, 1 + dt() * 1.01f);
    EXPECT_EQ(changes[1].second, "Next") << "the later caption replaces the first from its own step";
    EXPECT_GT(changes[1].first, 5);
    EXPECT_LE(changes[1].first, 5 + dt() * 1.01f);
    EXPECT_EQ(changes[2].second, "");
    EXPECT_GT(changes[2].first, 8);
    EXPECT_LE(changes[2].first, 8 + dt() * 1.01f);
    EXPECT_FALSE(contains(&actor));
}

// The caption is over at 5 + 1 = 6, yet the actor stays until its clock has passed 9. While play
// goes on, the length decides the end, not the last item.
TEST_F(CutsceneWorld, DoneAtTheFirstUpdatePastItsLengthAndRemovedInThatStep) {
    Cutscene const c = scene(9, {caption(5, 1, "Late")});
    CutscenePlaybackActor& actor = start(c);
    step();
    float const begin = now();
    bool const gone = stepUntil(20, [&] { return !contains(&actor); });
    ASSERT_TRUE(gone);
    EXPECT_GT(now() - begin, 9);
    EXPECT_LE(now() - begin, 9 + dt() * 1.01f);
}

TEST_F(CutsceneWorld, AlongsidePlayItEndsOnceTheMissionIsOverAndItsItemsHavePlayed) {
    Cutscene const c = scene(60, {caption(1, 2, "Go")});
    CutscenePlaybackActor& actor = start(c);
    step(10);
    game.state = GameState::Completed;
    step(2);
    EXPECT_TRUE(contains(&actor)) << "its caption item is still to play";
    // These 1.1 s carry the clock past 1 s, which plays the caption. The actor then leaves
    // although the caption's own 2 s are not over: an item counts as played once it has started.
    runFor(1.1f);
    EXPECT_FALSE(contains(&actor)) << "well before its length of 60 s";
    EXPECT_EQ(game.state, GameState::Completed) << "a scene alongside play never changes the state";
}

TEST_F(CutsceneWorld, ControllingSceneHoldsTheStateAndLeavesTheOneItsFlagsSay) {
    struct Case {
        char const* what;
        bool endsLevel;
        bool success;
        GameState after;
    } const cases[] = {
        {"ends the level won", true, true, GameState::Completed},
        {"ends the level as a finished scene", true, false, GameState::CutsceneCompleted},
        {"goes back to play", false, false, GameState::Playing},
    };
    for (Case const& k : cases) {
        // The first two rounds leave the game in a finished state, so each round begins with a
        // cleared game and a new unit for the controller to lose.
        game.clear();
        TestUnit& unit = *add(std::make_unique<TestUnit>(game));
        game.playerController->setPlayer(&unit);
        Cutscene const c = scene(2, {caption(0, 1, "x")}, true, k.endsLevel, k.success);
        CutscenePlaybackActor& actor = start(c);
        step();
        EXPECT_EQ(game.state, GameState::Cutscene) << k.what;
        EXPECT_EQ(game.playerController->getPlayer(), nullptr) << k.what << ": the player loses his unit";
        ASSERT_TRUE(stepUntil(3, [&] { return !contains(&actor); })) << k.what;
        EXPECT_EQ(game.state, k.after) << k.what;
    }
}

TEST_F(CutsceneWorld, SceneWithoutCameraLeavesAnotherScenesCameraRequest) {
    Cutscene const withCamera = scene(30, {camera(0, {830, 0})});
    Cutscene const withoutCamera = scene(30, {caption(0, 5, "Look")});
    start(withCamera);
    // Started second, so that a camera value written by a scene with no camera item could
    // overwrite the first scene's request and be noticed.
    start(withoutCamera);
    step(3);
    EXPECT_TRUE(game.manualCamera.requested);
    EXPECT_EQ(game.manualCamera.target, Vector2(830, 0));
    // Wiping the request tells a value written once from one that is renewed: a single step has to
    // bring it back.
    game.manualCamera = {};
    step();
    EXPECT_TRUE(game.manualCamera.requested) << "written again every update";
}

TEST_F(CutsceneWorld, WaitsForItsTriggerAndStartsWhenItsTriggerActorLeaves) {
    InputTrigger* trigger = add(std::make_unique<InputTrigger>(game), 5);
    // The trigger property "5" is the id under which the trigger was added above, and 6 is the
    // scene's own id.
    ObjectBuilder o(Class::CutscenePlaybackActor, 6);
    o.with(LevelData::PropertyKey::Cutscene, "tutorial3").with(LevelData::PropertyKey::Trigger, "5");
    CutscenePlaybackActor& actor = *add(std::make_unique<CutscenePlaybackActor>(game, o.get()), 6);
    link();
    ASSERT_NE(actor.getCutscene(), nullptr);
    step(20);
    EXPECT_FALSE(actor.isStarted());
    trigger->value = true;
    step();
    EXPECT_TRUE(actor.isStarted());

    // This scene is added before its trigger, so id 8 exists only by the time link() is called.
    // The trigger's value is not set at any point; its removal alone starts the scene, which would
    // otherwise wait for good on an actor that is gone.
    ObjectBuilder later(Class::CutscenePlaybackActor, 7);
    later.with(LevelData::PropertyKey::Cutscene, "tutorial3").with(LevelData::PropertyKey::Trigger, "8");
    CutscenePlaybackActor& waiting = *add(std::make_unique<CutscenePlaybackActor>(game, later.get()), 7);
    InputTrigger* never = add(std::make_unique<InputTrigger>(game), 8);
    link();
    step(5);
    EXPECT_FALSE(waiting.isStarted());
    game.removeActor(never);
    step(2);
    EXPECT_TRUE(waiting.isStarted());
}

TEST_F(CutsceneWorld, SceneSkippedBeforeItStartedStillEndsTheLevelItWouldHaveEnded) {
    add(std::make_unique<InputTrigger>(game), 5);
    ObjectBuilder o(Class::CutscenePlaybackActor, 6);
    o.with(LevelData::PropertyKey::Cutscene, "finale").with(LevelData::PropertyKey::Trigger, "5");
    CutscenePlaybackActor& actor = *add(std::make_unique<CutscenePlaybackActor>(game, o.get()), 6);
    link();
    step(3);
    EXPECT_EQ(game.state, GameState::Playing);
    EXPECT_FALSE(actor.isStarted());
    // Trigger 5 was not set, so the removal hits a scene that has not begun. Its endsLevel and
    // success flags still take effect, or skipping it would leave the level without an end.
    game.removeActor(&actor);
    step();
    EXPECT_EQ(game.state, GameState::Completed) << "the finale ends the level won";
}

TEST_F(CutsceneWorld, UnknownSceneNameLeavesAtItsFirstThinkWithoutTouchingTheState) {
    // "HQ-PLAN9" and "hq-plan9 " differ from a real scene name by case and by a trailing blank,
    // and neither may match it.
    for (char const* name : {"", "HQ-PLAN9", "hq-plan9 "}) {
        ObjectBuilder o(Class::CutscenePlaybackActor, 1);
        o.with(LevelData::PropertyKey::Cutscene, name);
        CutscenePlaybackActor& actor = *add(std::make_unique<CutscenePlaybackActor>(game, o.get()));
        step();
        EXPECT_FALSE(contains(&actor)) << '"' << name << '"';
        EXPECT_EQ(game.state, GameState::Playing);
    }
}

TEST_F(CutsceneWorld, ExplicitCastStartsTheDialogueOnlyWhenEverySpeakerIsThere) {
    addSpeaker("three", 3);
    // Each pair is a role and the id of the speaker who plays it. Role 1 needs id 4, so the whole
    // dialogue is left out rather than played with one voice missing.
    Cutscene const found = scene(10, {talkCast(0, "equipment", {{0, 3}, {1, 4}})});
    start(found);
    step(3);
    EXPECT_FALSE(game.dialogDirector->isPlaying()) << "nobody carries speaker id 4";
    addSpeaker("four", 4);
    Cutscene const again = scene(10, {talkCast(0, "equipment", {{0, 3}, {1, 4}})});
    start(again);
    step(3);
    ASSERT_TRUE(game.dialogDirector->isPlaying());
    auto said = log.of("say");
    ASSERT_FALSE(said.empty());
    Dialog const* d = findDialog("equipment");
    // The expected name follows the dialogue table: "equipment" opens with a line of role 1, which
    // is cast on id 4, so "four" speaks first.
    EXPECT_EQ(said[0].speaker, d->items[0].role == 0 ? "three" : "four");
}

TEST_F(CutsceneWorld, ReplaysTurnTheirFigureAtOnceAndForgetOneThatLeaves) {
    addSpeaker("blue", 3);
    TestSpeaker& green = addSpeaker("green", 4);
    Cutscene const c = scene(
        20, {replay(0, "hq-blueaimright.xml", 3), replay(0, "hq-greenaimleft.xml", 4), replay(0, "tutorial2.xml", 4)});
    start(c);
    step(3);
    auto looks = log.of("look");
    ASSERT_EQ(looks.size(), 2u) << "each one-event replay applies in the update that starts it";
    EXPECT_EQ(looks[0].speaker, "blue");
    EXPECT_EQ(looks[0].point, Vector2(1850.53f, 341.58f));
    EXPECT_EQ(looks[1].speaker, "green");
    EXPECT_EQ(looks[1].point, Vector2(0.53f, 341.58f));
    // The fourth step starts tutorial2.xml, whose first event comes 2.748 s into the track, so
    // green leaves with all of its events still ahead. The 15 s below outlast the track's end at
    // 12.768 s, and one event reaching the figure would raise the count.
    step();
    size_t const before = log.of("look").size();
    game.removeActor(&green);
    runFor(15);
    EXPECT_EQ(log.of("look").size(), before) << "the gone figure is not reached again";
}

namespace {

// Real soldiers that stand still, so that their columns and colours stay as set.
struct CastWorld : CutsceneWorld {
    Recruit& soldier(Vector2 p, TeamColor colour) {
        Recruit& r = addRecruit(p);
        r.setTeamColor(colour);
        r.nextThinkTime = -1;
        return r;
    }
    // Gives an empty string when no bubble is showing, which the tests use to check that a soldier
    // stayed silent.
    std::string said(Recruit const& r) const { return showing(r.getSpeech(), now()); }
};

} // namespace

TEST_F(CastWorld, ImplicitCastGoesToTheLeaderThenHisColumnAndNeighboursInListOrder) {
    // "drivingnexttime": role 1 speaks first ("I'm driving."), role 0 three seconds later.
    Recruit& a = soldier({1000, 1000}, 2);
    Recruit& b = soldier({3000, 3000}, 2);
    Recruit& c = soldier({1150, 1000}, 3);
    control(a);
    a.setTeamColor(2); // taking control gave him a colour of his own
    // The candidates are the leader a, then b, who is far off but shares colour 2, then c, who
    // stands 150 units away. The role number picks the candidate, not the order {1, 0} in which
    // the roles are listed: role 0 goes to a, role 1 to b, and c is left over.
    Cutscene const s = scene(8, {talk(0, "drivingnexttime", {1, 0})});
    start(s);
    step(2);
    ASSERT_TRUE(game.dialogDirector->isPlaying());
    EXPECT_EQ(said(b), "I'm driving.") << "role 1 is the second candidate";
    EXPECT_EQ(said(c), "");
    runFor(3.1f);
    EXPECT_EQ(said(a), "Maybe next time.");
}

TEST_F(CastWorld, ImplicitCastWithoutLeaderTakesEverySoldierAndNeedsEnoughOfThem) {
    Recruit& only = soldier({500, 500}, 1);
    Cutscene const two = scene(8, {talk(0, "drivingnexttime", {0, 1})});
    start(two);
    step(3);
    EXPECT_FALSE(game.dialogDirector->isPlaying()) << "two roles, one soldier";

    // He is far from the first soldier and of another colour, yet he gets role 1 as second in the
    // list: without a leader there is nothing to compare place or colour with.
    Recruit& far = soldier({4000, 100}, 4);
    Cutscene const again = scene(8, {talk(0, "drivingnexttime", {0, 1})});
    start(again);
    step(2);
    ASSERT_TRUE(game.dialogDirector->isPlaying()) << "nobody controlled: every soldier is a candidate";
    EXPECT_EQ(said(far), "I'm driving.");
    EXPECT_EQ(said(only), "");
}

TEST_F(CastWorld, ImplicitCastTakesNeighboursCloserThan200UnitsToTheLeader) {
    // "comingin" cast on roles 0, 1 and 2: role 1 says "We're coming in.",
    // role 2 "I feel safer already." 4 s later; the leader's role 0 has no line.
    Recruit& leader = soldier({1000, 1000}, 2);
    Recruit& edge = soldier({1200, 1000}, 3);   // 200 away: too far
    Recruit& inside = soldier({1000, 1199}, 4); // 199 away
    Recruit& column = soldier({3000, 3000}, 2); // far, in the leader's colour
    control(leader);
    leader.setTeamColor(2);
    // If edge were let in, he would stand before inside in the list and take role 1, pushing
    // inside to role 2 and column out of the dialogue.
    Cutscene const s = scene(9, {talk(0, "comingin", {2, 0, 1})});
    start(s);
    step(2);
    ASSERT_TRUE(game.dialogDirector->isPlaying()) << "the leader, his neighbour and his column fill three roles";
    EXPECT_EQ(said(inside), "We're coming in.");
    EXPECT_EQ(said(edge), "");
    runFor(4.1f);
    EXPECT_EQ(said(column), "I feel safer already.");
}
