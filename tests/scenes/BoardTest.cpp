/*
 * Tests the small scripts that change the picture on a board. The first tests parse script text
 * into a list of operations and compare it whole. The others put a board and a playback actor into
 * a test world, link them by id, step the game and watch the board's picture, covering timing,
 * looping, a start by trigger, and a board that is missing or removed. Actors have to be added
 * before link() and the world stepped after it.
 */
#include <gtest/gtest.h>

#include "game/scenes/Board.h"
#include "game/scenes/BoardPlaybackActor.h"
#include "game/scenes/BoardScript.h"
#include "tests/triggers/TriggerWorld.h"
#include "tests/world/TestActors.h"
#include "tests/world/TestWorld.h"

#include <clocale>
#include <string>
#include <vector>

namespace {

using Key = LevelData::PropertyKey;

std::string describe(std::vector<BoardOp> const& ops) {
    std::string s;
    for (BoardOp const& op : ops)
        s += "{" + std::to_string(op.kind) + "," + std::to_string(op.picture) + "," + std::to_string(op.seconds) + "} ";
    return s;
}

// The field an operation does not use is zero, so that whole operations compare equal to parsed
// ones.
BoardOp pic(int32_t n) { return {BoardOp::Picture, n, 0}; }
BoardOp delay(float s) { return {BoardOp::Delay, 0, s}; }
BoardOp restart() { return {BoardOp::Restart, 0, 0}; }

} // namespace

// Unknown words are passed over one at a time, so "show 3" yields nothing, and names are
// case-sensitive. "pic" and "delay" take the next word as their number, whatever it is: "pic
// restart" is picture 0 and no restart. A number is read as far as it goes, so "4x" is 4, while
// one that does not fit an int gives 0. A name at the end of its statement without a number is
// dropped.
TEST(BoardScript, ReadsOddScriptsAsTheirWordsSay) {
    struct Case {
        char const* script;
        std::vector<BoardOp> ops;
    } const cases[] = {
        {"", {}},
        {" ,, ", {}},
        {"pic 1,delay 2,,pic 2", {pic(1), delay(2), pic(2)}},
        {"pic", {}},
        {"pic 1, delay", {pic(1)}},
        {"pic 007", {pic(7)}},
        {"pic -3", {pic(-3)}},
        {"pic 4x", {pic(4)}},
        {"pic x", {pic(0)}},
        {"pic 99999999999", {pic(0)}},
        {"pic 2147483648", {pic(0)}},
        {"pic -2147483648", {pic(-2147483647 - 1)}},
        {"delay 1.5e0", {delay(1.5f)}},
        {"delay 2.5s", {delay(2.5f)}},
        {"delay abc", {delay(0)}},
        {"show 3, pic 2", {pic(2)}},
        {"Pic 2", {}},
        {"restart", {restart()}},
        {"restart restart, pic 1", {restart(), restart(), pic(1)}},
        {"pic restart", {pic(0)}},
        {"pic 10, delay 1000", {pic(10), delay(1000)}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(parseBoardScript(c.script), c.ops)
            << '"' << c.script << "\" gave " << describe(parseBoardScript(c.script));
}

// Scripts are level text: a decimal comma in the user's locale must not change how "1.5" reads.
TEST(BoardScript, ReadsSecondsWithAPointWhateverTheProcessLocale) {
    // setlocale returns null when the locale is not installed, and the test is then skipped, not
    // failed.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    std::vector<BoardOp> const ops = parseBoardScript("delay 1.5");
    // The locale belongs to the whole process, so it is put back before the check to keep later
    // tests unaffected.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(ops, std::vector<BoardOp>{delay(1.5f)});
}

namespace {

// A board at (900, 170) with a playback actor that runs a script on it.
struct BoardWorld : ::testing::Test, TestWorld {
    Board& addBoard(int id = 213) {
        ObjectBuilder o(Class::Board, uint32_t(id));
        o.at({900, 170});
        auto board = std::make_unique<Board>(game, o.get());
        board->place();
        return *add(std::move(board), id);
    }

    // The actor's id is derived from the board's, 1213 for board 213 and 1300 for board 300, so
    // playbacks on different boards do not clash. With trigger id 0 the script starts in the first
    // step.
    BoardPlaybackActor& addPlayback(std::string script, int boardId = 213, int triggerId = 0) {
        int const id = 1000 + boardId;
        ObjectBuilder o(Class::BoardPlaybackActor, uint32_t(id));
        o.with(Key::Board, std::to_string(boardId)).with(Key::Trigger, std::to_string(triggerId));
        o.with(Key::Script, std::move(script));
        return *add(std::make_unique<BoardPlaybackActor>(game, o.get()), id);
    }

    // The picture shown after each step until the game time given.
    std::vector<int> picturesFor(Board& board, float seconds) {
        std::vector<int> shown;
        // Returning false keeps the stepping going until the time limit. Only changes are
        // recorded, so a picture that stays for many steps appears once.
        stepUntil(seconds, [&] {
            if (shown.empty() || shown.back() != board.getPicture())
                shown.push_back(board.getPicture());
            return false;
        });
        return shown;
    }
};

} // namespace

TEST_F(BoardWorld, HeadquartersScriptShowsAPictureEveryFourSecondsThenLeaves) {
    Board& board = addBoard();
    BoardPlaybackActor& playback =
        addPlayback("pic 0, delay 4, pic 1, delay 4, pic 2, delay 4, pic 3, delay 4, pic 4, delay 4, pic 5");
    link();
    // The script starts in the first step, one dt from now, so the times of the changes are
    // counted from there.
    float const start = now() + dt();
    std::vector<float> changes;
    int last = board.getPicture();
    stepUntil(30, [&] {
        if (board.getPicture() != last)
            changes.push_back(now() - start);
        last = board.getPicture();
        return false;
    });
    // Six pictures make five changes, since the board already shows picture 0. A delay can end
    // only on a step and so may run late by up to one dt; the lateness adds up, and the tolerance
    // grows with each picture.
    ASSERT_EQ(changes.size(), 5u);
    for (size_t i = 0; i < changes.size(); ++i)
        EXPECT_NEAR(changes[i], 4.0f * float(i + 1), float(i + 1) * dt()) << "picture " << i + 1;
    EXPECT_EQ(board.getPicture(), 5) << "the last picture stays";
    EXPECT_FALSE(contains(&playback));
    EXPECT_TRUE(contains(&board));
}

// A delay of 0 does not end the step, so the five statements run together and the actor is removed
// in that same step.
TEST_F(BoardWorld, StatementsWithoutAPositiveDelayTakeEffectInOneStep) {
    Board& board = addBoard();
    BoardPlaybackActor& playback = addPlayback("pic 1, pic 2, delay 0, pic 12, pic -3");
    link();
    step();
    EXPECT_EQ(board.getPicture(), 2) << "12 and -3 are no pictures and change nothing";
    // Finished and removed, so gone: only the world can be asked about it now.
    EXPECT_FALSE(contains(&playback)) << "removed in the step of its last statement";
}

TEST_F(BoardWorld, RestartWithoutDelayRunsOnePassAStepForEver) {
    Board& board = addBoard();
    BoardPlaybackActor& playback = addPlayback("pic 1, pic 2, restart, pic 3");
    link();
    // Four statements a step: the first runs pic 1, pic 2, restart and pic 1 again.
    step();
    EXPECT_EQ(board.getPicture(), 1);
    step(600);
    EXPECT_TRUE(contains(&playback)) << "a looping script never runs out";
    EXPECT_NE(board.getPicture(), 3) << "the statement after restart is never reached";
}

// A lone restart has no delay to wait for, so this also checks that the step still ends. The limit
// of 4.5 seconds falls between two changes, which keeps step rounding from altering the list.
TEST_F(BoardWorld, RestartAloneAndDelayedLoopsKeepTheirPace) {
    Board& board = addBoard();
    addPlayback("pic 1, delay 1, pic 2, delay 1, restart");
    addBoard(300);
    BoardPlaybackActor& idle = addPlayback("restart", 300);
    link();
    std::vector<int> shown = picturesFor(board, 4.5f);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 1, 2, 1}));
    EXPECT_TRUE(contains(&idle));
}

TEST_F(BoardWorld, StartsInTheStepItsTriggerFirstHolds) {
    Board& board = addBoard();
    InputTrigger* trigger = add(std::make_unique<InputTrigger>(game), 7);
    BoardPlaybackActor& playback = addPlayback("pic 3, delay 2, pic 4", 213, 7);
    link();
    step(30);
    EXPECT_FALSE(playback.isStarted());
    EXPECT_EQ(board.getPicture(), 0);
    trigger->value = true;
    step();
    EXPECT_EQ(board.getPicture(), 3);
    trigger->value = false;
    // The extra 0.1 second leaves room for the 2-second delay to end on a step.
    runFor(2.1f);
    EXPECT_EQ(board.getPicture(), 4) << "once started, the trigger is not looked at again";
}

TEST_F(BoardWorld, WithoutItsBoardThePlaybackStaysAndDoesNothing) {
    struct Case {
        char const* what;
        int boardId;
        ActorKind other;
    } const cases[] = {{"an id that names nothing", 99, ActorKind::None},
                       {"an actor that is no board", 50, ActorKind::Recruit}};
    for (Case const& c : cases) {
        // The game and the id table are emptied together, so that ids from the previous case no
        // longer resolve when link() runs.
        game.clear();
        byId.clear();
        add(std::make_unique<TestActor>(game, c.other), 50);
        BoardPlaybackActor& playback = addPlayback("pic 1", c.boardId);
        link();
        step(3);
        EXPECT_TRUE(contains(&playback)) << c.what;
        // A think time of -1 means that no further think is scheduled.
        EXPECT_EQ(playback.nextThinkTime, -1) << c.what;
    }
}

TEST_F(BoardWorld, BoardRemovedDuringPlaybackStopsIt) {
    Board& board = addBoard();
    BoardPlaybackActor& playback = addPlayback("pic 1, delay 1, pic 2");
    link();
    step();
    // The removal falls within the 1-second delay, and the 2 seconds that follow would reach "pic
    // 2" if the playback went on. Only the playback is asked afterwards, as the board is no longer
    // in the game.
    game.removeActor(&board);
    runFor(2);
    EXPECT_TRUE(contains(&playback)) << "inactive, not removed";
    EXPECT_FALSE(playback.isFinished());
}

TEST_F(BoardWorld, BoardBodyCoversItsFrameAndBlocksNothing) {
    Board& board = addBoard();
    ASSERT_EQ(board.getBody()->boxes.size(), 1u);
    // The box starts 203 left of and 52 above the board's position, so it spans 697 to 985 across
    // and 118 to 278 down; the point (800, 200) queried below lies inside it.
    Box const box = board.getBody()->getBoundingBox();
    EXPECT_EQ(box.x, 900.0f - 203);
    EXPECT_EQ(box.y, 170.0f - 52);
    EXPECT_EQ(box.w, 288.0f);
    EXPECT_EQ(box.h, 160.0f);
    std::vector<Body*> const found = game.map.getAt({800, 200});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->material, BodyMaterial::Item);
}
