/*
 * Plays real levels from the registry without a display and checks that their scenes work together
 * with the actors, the player's controls and the captions. PlayedLevel starts a level by its file
 * name, and frame() then lets the controls act before the game makes one step. One test plays a
 * headquarters scene from start to end; the other walks the player through the tutorial and times
 * its captions. Times come from the game's timer, while realTime is a separate clock for the
 * controls.
 */
#include "SceneWorld.h"

#include "Common/Input.h"
#include "game/levels/LevelRegistry.h"
#include "game/scenes/Board.h"
#include "game/scenes/ComicCaption.h"
#include "game/scenes/CutscenePlaybackActor.h"
#include "game/scenes/DialogDirector.h"
#include "game/squad/PlayerControls.h"
#include "game/squad/Recruit.h"
#include "game/units/PlayerController.h"
#include "tests/squad/LevelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A level of the registry played headless, one step a frame, with the
// player's controls picking the controlled soldier as the shell's do.
struct PlayedLevel {
    Game game;
    CampaignRoster roster;
    PlayerControls controls;
    Input input;
    double realTime = 100;

    explicit PlayedLevel(char const* file) {
        int const index = findLevelFile(file);
        EXPECT_GE(index, 0) << file;
        startLevel(game, getLevelData(unsigned(index)), roster);
        controls.resetForLevel();
    }

    void frame() {
        // During a cutscene the controls are left out, so they cannot pick a soldier for the
        // player while the scene holds the game.
        if (game.state != GameState::Cutscene) {
            controls.updateController(game, *game.playerController);
            controls.update(
                game, *game.playerController, input, [](Vector2 p) { return p; }, realTime);
        }
        // Events last for one frame, even one in which the controls did not run. Held keys are
        // kept apart in input.keys and stay down until a test releases them.
        input.events.clear();
        game.updateStep();
        realTime += 1.0 / 60;
    }

    std::string caption() const { return joined(game.hintCaption->lines); }

    // Frames until the caption reads text (or the time runs out); the game time then.
    float frameUntilCaption(std::string const& text, float seconds) {
        float const end = game.timer.time + seconds;
        while (game.timer.time < end) {
            frame();
            // The whole caption has to match. At least one frame is made before the first look,
            // and -1 means the time ran out.
            if (caption() == text)
                return game.timer.time;
        }
        return -1;
    }

    Recruit* speaker(uint32_t id) {
        // The kind is tested first, so getSpeaker() is called on recruits alone and the
        // static_cast below holds.
        for (auto const& a : game.actors)
            if (a->kind() == ActorKind::Recruit && a->getSpeaker()->getSpeakerId() == id)
                return static_cast<Recruit*>(a.get());
        return nullptr;
    }

    template <class A>
    A* first(ActorKind kind) {
        // The cast relies on the caller to pair A with the matching kind; nothing here checks that
        // they belong together.
        for (auto const& a : game.actors)
            if (a->kind() == kind)
                return static_cast<A*>(a.get());
        return nullptr;
    }
};

} // namespace

TEST(LevelScenes, PlanNineRunsOnTheStageToItsLengthAndEndsAsAFinishedScene) {
    PlayedLevel hq("hq.xml");
    Cutscene const* plan9 = findCutscene("hq-plan9");
    ASSERT_NE(plan9, nullptr);
    hq.game.addActor(std::make_unique<CutscenePlaybackActor>(hq.game, plan9));
    Recruit* officer = hq.speaker(3);
    Recruit* soldier = hq.speaker(4);
    ASSERT_TRUE(officer && soldier);
    Board* board = hq.first<Board>(ActorKind::Board);
    ASSERT_NE(board, nullptr);

    hq.frame();
    float const start = hq.game.timer.time;
    EXPECT_EQ(hq.game.state, GameState::Cutscene);
    EXPECT_EQ(hq.game.playerController->getPlayer(), nullptr);

    bool officerSpoke = false, soldierSpoke = false, othersSpoke = false;
    float lastTime = start;
    // The limit of 100 s lies above the scene's 87 s and stops the loop if the state does not
    // change.
    while (hq.game.state == GameState::Cutscene && hq.game.timer.time - start < 100) {
        // Taken before the frame, so after the loop lastTime is the last moment at which the scene
        // still ran. Together with the time after the loop it brackets the end to a single step.
        lastTime = hq.game.timer.time;
        hq.frame();
        float const now = hq.game.timer.time;
        officerSpoke |= !showing(officer->getSpeech(), now).empty();
        soldierSpoke |= !showing(soldier->getSpeech(), now).empty();
        othersSpoke |=
            !showing(hq.speaker(5)->getSpeech(), now).empty() || !showing(hq.speaker(6)->getSpeech(), now).empty();
        if (now - start < 1.5f) {
            EXPECT_TRUE(hq.game.manualCamera.requested);
            EXPECT_EQ(hq.game.manualCamera.target, Vector2(0, 0));
        }
    }
    EXPECT_EQ(hq.game.state, GameState::CutsceneCompleted);
    float const ended = hq.game.timer.time - start;
    EXPECT_GT(ended, plan9->length);
    EXPECT_LE(lastTime - start, plan9->length) << "ends at the first step past its length";
    EXPECT_TRUE(officerSpoke && soldierSpoke);
    EXPECT_FALSE(othersSpoke) << "the right-hand pair has no part in this scene";
    // The dialogue begins at 1 s and lasts 87 s, so it would end at 88, one second after the
    // scene.
    EXPECT_TRUE(hq.game.dialogDirector->isPlaying()) << "its last line still has a second to run";
    EXPECT_EQ(hq.first<Actor>(ActorKind::CutscenePlaybackActor), nullptr);
    // The pair turned to face each other: the officer right, the soldier left.
    EXPECT_GT(officer->getGun().aim.x, 1000);
    // The replays aim the officer at x = 1850.53 and the soldier at x = 0.53; the limits of 1000
    // and 100 tell the two sides apart.
    EXPECT_LT(soldier->getGun().aim.x, 100);
    EXPECT_EQ(board->getPicture(), 5) << "the stage's board has shown its six pictures";
}

TEST(LevelScenes, TutorialCaptionsComeAtTheirTimesWhileThePlayerKeepsControl) {
    PlayedLevel tutorial("grass-tutorial.xml");
    tutorial.frame();
    float const start = tutorial.game.timer.time;
    float const hello = tutorial.frameUntilCaption("Hello there.", 3);
    ASSERT_GT(hello, 0);
    EXPECT_GT(hello - start, 1.0f);
    // The caption is due 1 s after the scene's start and may come up to one step of 1/60 s late,
    // with a little room for rounding.
    EXPECT_LE(hello - start, 1.0f + 1.01f / 60);
    EXPECT_EQ(tutorial.game.state, GameState::Playing);
    ASSERT_NE(tutorial.game.playerController->getPlayer(), nullptr) << "the scene takes no control";

    // Walk right onto the first grenade crate.
    tutorial.input.keys[uint8_t(KeyCode::D)] = true;
    // Walks for at most 600 frames, about 10 s, and stops in the frame that brings the grenades,
    // so that the crate's time is exact.
    for (int i = 0; i < 600 && tutorial.game.grenades == 0; ++i)
        tutorial.frame();
    tutorial.input.keys[uint8_t(KeyCode::D)] = false;
    ASSERT_EQ(tutorial.game.grenades, 3);
    float const crate = tutorial.game.timer.time;
    float const grenade = tutorial.frameUntilCaption("Press space to throw a grenade.", 2);
    ASSERT_GT(grenade, 0);
    // The caption sits 0.5 s into its scene, and two steps are allowed for getting it going: about
    // 0.533 s after the crate, give or take one and a half steps.
    EXPECT_NEAR(grenade - crate, 0.5f + 2.0f / 60, 1.5f / 60);
    float const hut = tutorial.frameUntilCaption("Destroy the hut to finish.", 30);
    ASSERT_GT(hut, 0);
    // Also measured from the crate, not from the previous caption: 23 s and two steps, give or
    // take two steps.
    EXPECT_NEAR(hut - crate, 23.0f + 2.0f / 60, 2.0f / 60);
    EXPECT_EQ(tutorial.game.state, GameState::Playing);
    EXPECT_NE(tutorial.game.playerController->getPlayer(), nullptr);
}
