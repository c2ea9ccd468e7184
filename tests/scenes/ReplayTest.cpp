/*
 * Checks how an ActiveReplay works through a recorded track and turns its figure. update()
 * receives the game time, applies the events that have become due and moves nextEvent past them.
 * The tests read the result from the "look" entries in the world's log and from nextEvent.
 */
#include "SceneWorld.h"

#include "game/scenes/ActiveReplay.h"

#include <gtest/gtest.h>

namespace {

std::vector<Vector2> looks(SpeechLog const& log) {
    std::vector<Vector2> points;
    for (auto const& c : log.of("look"))
        points.push_back(c.point);
    return points;
}

}

TEST(ActiveReplay, AppliesEveryDueEventInOrderAndOnlyPointsTurnTheFigure) {
    SceneWorld w;
    TestSpeaker& figure = w.addSpeaker("figure");
    Replay const track{"track.xml", {{0, 0, 1, 1}, {1, 0.5f, 9, 9}, {0, 0.5f, 2, 2}, {2, 0.5f, 0, 0}, {0, 1, 3, 3}}};
    // The track starts at game time 10 with event 0 next, so an event at 0.5 s is due at 10.5. At
    // 10.49 just the first one has passed; at 10.5 three more go in one update and nextEvent
    // becomes 4.
    ActiveReplay replay{&track, &figure, 10, 0};

    replay.update(10);
    EXPECT_EQ(looks(w.log), (std::vector<Vector2>{{1, 1}}));
    replay.update(10.49f);
    EXPECT_EQ(replay.nextEvent, 1);
    // The click and the key action at 0.5 s pass without turning the figure.
    replay.update(10.5f);
    EXPECT_EQ(replay.nextEvent, 4);
    EXPECT_EQ(looks(w.log), (std::vector<Vector2>{{1, 1}, {2, 2}}));
    replay.update(60);
    replay.update(61);
    EXPECT_EQ(replay.nextEvent, 5);
    EXPECT_EQ(looks(w.log), (std::vector<Vector2>{{1, 1}, {2, 2}, {3, 3}}));
}

TEST(ActiveReplay, HeadquartersTracksTurnTheirFigureInTheUpdateThatStartsThem) {
    SceneWorld w;
    TestSpeaker& figure = w.addSpeaker("figure");
    ActiveReplay replay{findReplay("hq-greenaimleft.xml"), &figure, w.now(), 0};
    replay.update(w.now());
    EXPECT_EQ(looks(w.log), (std::vector<Vector2>{{0.53f, 341.58f}}));
}

// The holder stands for the scene that runs the replay: it passes on every removal.
TEST(ActiveReplay, AFigureThatLeavesTheWorldIsForgotten) {
    SceneWorld w;
    TestSpeaker* figure = &w.addSpeaker("figure");
    TestActor* holder = addTestActor(w.game);
    ActiveReplay replay{findReplay("tutorial2.xml"), figure, w.now(), 0};
    std::vector<Actor*> const& removed = holder->removedSeen;
    holder->onThink = [&] {
        // Removals are passed on before update() runs, so the replay has let go of its figure
        // before it could turn it again.
        for (Actor* a : removed)
            replay.actorRemoved(a);
        replay.update(w.now());
        return 0.0f;
    };
    w.runFor(4);
    int const reached = replay.nextEvent;
    ASSERT_GT(reached, 0);
    w.game.removeActor(figure);
    w.runFor(10);
    EXPECT_FALSE(w.contains(figure));
    EXPECT_EQ(replay.actor, nullptr);
    EXPECT_EQ(replay.nextEvent, reached);
    // After 4 s the first key action, event 11 of the track, has passed without a look, while the
    // second, event 173, is still ahead. Looks are therefore one fewer than events.
    EXPECT_EQ(int(w.log.of("look").size()), reached - 1); // one key action among them
}
