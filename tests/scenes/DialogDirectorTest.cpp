/*
 * Checks the timing and the endings of dialogues run by the game's DialogDirector. Each test
 * builds a world and a Dialog, starts it through playInNextStep with a cast that maps roles to
 * actors, and steps on. What the speakers were told lands in the world's log as "say" and "stop"
 * calls, whose times are compared with the recorded step times. Those comparisons are exact, so
 * expected times are picked from the recorded steps and not calculated.
 */
#include "SceneWorld.h"

#include "game/scenes/DialogDirector.h"
#include "game/world/Energy.h"

#include <gtest/gtest.h>

namespace {

// Steps the world for the given game time; the times of the current step and of each step after.
std::vector<float> run(SceneWorld& w, float seconds) {
    // The current time goes in first because playInNextStep has already made the step that starts
    // the dialogue. Without it the start itself would be missing from the list.
    std::vector<float> times = {w.now()};
    float const end = w.now() + seconds;
    while (w.now() < end) {
        w.step();
        times.push_back(w.now());
    }
    return times;
}

// The first recorded step at which at least `seconds` have passed since `from`.
float firstAfter(std::vector<float> const& times, float from, float seconds) {
    for (float t : times)
        if (t - from >= seconds)
            return t;
    // ADD_FAILURE marks the test as failed but lets it run on, so a value is still needed.
    ADD_FAILURE() << "no step " << seconds << " s after " << from;
    return -1;
}

float stepAfter(std::vector<float> const& times, float t) {
    // Comparing floats exactly works because t was itself taken from times. A time that is not in
    // the list, or is the last one, gives -1.
    auto it = std::find(times.begin(), times.end(), t);
    return it != times.end() && it + 1 != times.end() ? *(it + 1) : -1;
}

}

TEST(DialogDirector, EachItemStartsWhenThePreviousRanOutAndItsLineComesOneStepLater) {
    SceneWorld w;
    TestSpeaker& a = w.addSpeaker("a");
    TestSpeaker& b = w.addSpeaker("b");
    Dialog const d{"talk", 2, {line(3, 0, "First|line"), pause(2), line(1, 1, "Second")}};
    float const start = w.playInNextStep(d, {{0, &a}, {1, &b}});
    std::vector<float> const times = run(w, 7);

    // Each boundary is searched from the one before it. An item begins on a whole step, at or just
    // after the moment the previous one ran out, and this lateness adds up, so start + 3 + 2 could
    // pick a step too early.
    float const pauseStart = firstAfter(times, start, 3);
    float const secondStart = firstAfter(times, pauseStart, 2);
    auto said = w.log.of("say");
    ASSERT_EQ(said.size(), 2u);
    // The first line is said in the step that started the dialogue.
    EXPECT_EQ(said[0].speaker, "a");
    EXPECT_EQ(said[0].text, "First|line");
    EXPECT_EQ(said[0].seconds, 3);
    EXPECT_EQ(said[0].time, start);
    EXPECT_EQ(said[1].speaker, "b");
    EXPECT_EQ(said[1].time, stepAfter(times, secondStart));
    // After the last item the director stops and cuts the bubble of its speaker.
    auto stopped = w.log.of("stop");
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].speaker, "b");
    // The final second counts from the step in which the item began, not from the later step in
    // which its line was said.
    EXPECT_EQ(stopped[0].time, firstAfter(times, secondStart, 1));
    EXPECT_FALSE(w.game.dialogDirector->isPlaying());
}

TEST(DialogDirector, ALineNobodyCanSayPassesSilentlyAndTheNextComesOnTime) {
    struct Case {
        char const* what;
        float firstDuration;
        bool castFirstRole;
        bool firstHidden;
        bool firstWithoutSpeaker;
    } const cases[] = {
        {"role with no actor", 2, false, false, false},
        {"hidden speaker", 2, true, true, false},
        {"actor that cannot speak", 2, true, false, true},
        {"line of no duration", 0, true, false, false},
    };
    for (Case const& c : cases) {
        SceneWorld w;
        TestSpeaker& a = w.addSpeaker("a");
        TestSpeaker& b = w.addSpeaker("b");
        a.hidden = c.firstHidden;
        TestActor* mute = addTestActor(w.game);
        Dialog const d{"talk", 2, {line(c.firstDuration, 0, "unsaid"), line(1, 1, "said")}};
        DialogDirector::Cast cast = {{1, &b}};
        // Leaving role 0 out of the cast makes the "no actor" case. The static_cast gives both
        // branches of the conditional the common type Actor*.
        if (c.castFirstRole)
            cast[0] = c.firstWithoutSpeaker ? static_cast<Actor*>(mute) : &a;
        float const start = w.playInNextStep(d, cast);
        std::vector<float> const times = run(w, 4);
        auto said = w.log.of("say");
        ASSERT_EQ(said.size(), 1u) << c.what;
        EXPECT_EQ(said[0].text, "said") << c.what;
        // The unsaid line still takes up its time. With a duration of 0 firstAfter returns the
        // start itself, so the second line comes one step after the start; with 2 it comes one
        // step after those 2 s.
        EXPECT_EQ(said[0].time, stepAfter(times, firstAfter(times, start, c.firstDuration))) << c.what;
    }
}

TEST(DialogDirector, ACastMemberBelowZeroEnergyEndsItButZeroDoesNot) {
    SceneWorld w;
    TestSpeaker& a = w.addSpeaker("a");
    TestSpeaker& b = w.addSpeaker("b");
    a.energy = std::make_unique<EnergyNormal>(1);
    b.energy = std::make_unique<EnergyNormal>(1);
    Dialog const d{"talk", 2, {line(3, 0, "Cover me."), line(3, 1, "On it.")}};
    w.playInNextStep(d, {{0, &a}, {1, &b}});
    // The listener b is the one who is hurt, which shows that the whole cast is watched and not
    // just whoever is speaking.
    b.energy->setValue(0);
    w.step(10);
    EXPECT_TRUE(w.game.dialogDirector->isPlaying());
    EXPECT_TRUE(w.log.of("stop").empty());
    // The listener is shot: the dialogue ends and the speaker's bubble is cut short.
    b.energy->setValue(-1);
    w.step();
    EXPECT_FALSE(w.game.dialogDirector->isPlaying());
    auto stopped = w.log.of("stop");
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].speaker, "a");
    w.step(400);
    EXPECT_EQ(w.log.of("say").size(), 1u);
}

TEST(DialogDirector, ACastMemberLeavingTheWorldEndsItAndIsNotToldToStop) {
    for (bool speakerLeaves : {true, false}) {
        SceneWorld w;
        TestSpeaker& a = w.addSpeaker("a");
        TestSpeaker& b = w.addSpeaker("b");
        Dialog const d{"talk", 2, {line(3, 0, "Cover me."), line(3, 1, "On it.")}};
        w.playInNextStep(d, {{0, &a}, {1, &b}});
        w.step(5);
        w.game.removeActor(speakerLeaves ? &a : &b);
        w.step();
        EXPECT_FALSE(w.game.dialogDirector->isPlaying());
        auto stopped = w.log.of("stop");
        if (speakerLeaves) {
            EXPECT_TRUE(stopped.empty());
        } else {
            ASSERT_EQ(stopped.size(), 1u);
            EXPECT_EQ(stopped[0].speaker, "a");
        }
        w.step(600);
        // Calls of all kinds are counted: one "say", plus one "stop" if the listener left and none
        // if the speaker did. A late "On it." would raise the total.
        EXPECT_EQ(w.log.calls.size(), 1u + stopped.size());
    }
}

TEST(DialogDirector, ANewDialogueDropsTheOldOneWithoutCuttingItsBubble) {
    SceneWorld w;
    TestSpeaker& a = w.addSpeaker("a");
    TestSpeaker& b = w.addSpeaker("b");
    Dialog const first{"first", 1, {line(5, 0, "This takes a while."), line(5, 0, "Never said.")}};
    Dialog const second{"second", 1, {line(2, 1, "Sorry, sir.")}};
    w.playInNextStep(first, {{0, &a}});
    w.step(30);
    float const restart = w.playInNextStep(second, {{1, &b}});
    w.step(600);
    // The two lines are the opening of each dialogue; "Never said." went with the first one.
    auto said = w.log.of("say");
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[1].speaker, "b");
    EXPECT_EQ(said[1].time, restart);
    auto stopped = w.log.of("stop");
    // The one stop belongs to b at the end of the second dialogue. A stop for a would mean that
    // the change of dialogue had cut his bubble.
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].speaker, "b");
}

TEST(DialogDirector, ASoldierShotDeadMidLineLosesHisBubble) {
    SceneWorld w;
    Recruit& r = w.addRecruit({100, 100});
    Dialog const d{"talk", 1, {line(4, 0, "Let this be|our final battle.")}};
    w.playInNextStep(d, {{0, &r}});
    EXPECT_EQ(r.getSpeech().bubble.lines, (std::vector<std::string>{"Let this be", "our final battle."}));
    EXPECT_TRUE(r.getSpeech().isShowing(w.now()));
    // The line was to show for 4 s, so a bubble gone one step later was cut by the death and did
    // not run out.
    r.getEnergy()->setValue(-1);
    w.step();
    EXPECT_FALSE(w.game.dialogDirector->isPlaying());
    EXPECT_FALSE(r.getSpeech().isShowing(w.now()));
}
