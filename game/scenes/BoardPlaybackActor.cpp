/*
 * Plays a parsed board script over many steps. The constructor parses the script, link() finds the
 * trigger and the board, and think() waits for the trigger and then runs statements until a delay
 * stops it. From think(), 0 means go on in the next step and -1 means nothing is left to do.
 */
#include "game/scenes/BoardPlaybackActor.h"

#include "game/scenes/Board.h"
#include "game/triggers/TriggerEvaluator.h"
#include "game/world/Game.h"

namespace {

std::string_view scriptOf(LevelData::Object const& object) {
    LevelData::Property const* p = object.find(LevelData::PropertyKey::Script);
    return p ? p->value : std::string_view{};
}

} // namespace

BoardPlaybackActor::BoardPlaybackActor(Game& game, LevelData::Object const& object)
    : game(game),
      ops(parseBoardScript(scriptOf(object))),
      triggerId(object.getInt(LevelData::PropertyKey::Trigger, 0)),
      boardId(object.getInt(LevelData::PropertyKey::Board, 0)) {}

void BoardPlaybackActor::link(ActorIdMap const& byId) {
    if (Actor* a = findLinked(byId, triggerId))
        trigger = a->getTrigger();
    Actor* a = findLinked(byId, boardId);
    // The kind is checked first because the static_cast itself checks nothing.
    if (a && a->kind() == ActorKind::Board)
        board = static_cast<Board*>(a);
}

void BoardPlaybackActor::actorRemoved(Actor* removed) {
    if (removed == board)
        board = nullptr;
    if (trigger && removed->getTrigger() == trigger)
        trigger = nullptr;
}

float BoardPlaybackActor::think() {
    if (!board || ops.empty())
        return -1;
    if (!started) {
        started = !trigger || game.evaluator->eval(trigger);
        if (!started)
            return 0;
    }
    float const now = game.timer.time;
    // Both values begin at 0, so the first statement doesn't wait.
    if (now < waitStart + waitSeconds)
        return 0;
    // One pass of the script at most: a loop through "restart" with no
    // positive delay in it goes on in the next step instead of for ever.
    for (size_t run = 0; run < ops.size() && size_t(next) < ops.size(); ++run) {
        BoardOp const& op = ops[size_t(next)];
        waitSeconds = 0;
        if (op.kind == BoardOp::Restart)
            next = -1;
        else if (op.kind == BoardOp::Delay)
            waitSeconds = op.seconds;
        else
            board->showPicture(op.picture);
        // Restart has set next to -1, so this shared step brings it to 0, the first statement.
        next += 1;
        waitStart = now;
        // Compares sums, not waitSeconds with 0: a delay too small to change now as a float counts
        // as none, and the loop goes on.
        if (now + waitSeconds > now)
            return 0;
    }
    if (size_t(next) < ops.size())
        return 0;
    finished = true;
    // Comes last, after finished is set; no member is touched once the actor is removed.
    game.removeActor(this);
    return -1;
}
