#pragma once

#include <cstdint>
#include <vector>

#include "game/levels/LevelData.h"
#include "game/scenes/BoardScript.h"
#include "game/world/Actor.h"

class Board;
class Game;
class Trigger;

// Runs a board script on one picture board, starting in the step in which
// its trigger first holds (at once without one), and leaves the world when
// the script runs out. It has no body and draws nothing. A script that loops
// through "restart" without a positive delay runs at most one pass a step.
class BoardPlaybackActor : public Actor {
public:
    BoardPlaybackActor(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    float think() override;
    ActorKind kind() const override { return ActorKind::BoardPlaybackActor; }
    void actorRemoved(Actor* removed) override;

    bool isStarted() const { return started; }
    bool isFinished() const { return finished; }

private:
    Game& game;
    std::vector<BoardOp> ops;
    int32_t next = 0;
    // Game time at which the current wait began, and its length.
    float waitStart = 0;
    float waitSeconds = 0;
    bool started = false;
    bool finished = false;
    int triggerId;
    int boardId;
    Trigger* trigger = nullptr;
    Board* board = nullptr;
};
