/*
 * Turns a level object into the scene actor its class calls for and passes ownership to the
 * caller; an object of a class other than these three yields null, which the caller has to expect.
 */
#include "game/world/ActorBuilders.h"

#include "game/scenes/Board.h"
#include "game/scenes/BoardPlaybackActor.h"
#include "game/scenes/CutscenePlaybackActor.h"

// Only the board has a body; the players are added and linked.
std::unique_ptr<Actor> buildSceneActor(Game& game, LevelData::Object const& object) {
    switch (object.cls) {
    case Class::Board: {
        auto board = std::make_unique<Board>(game, object);
        board->place();
        return board;
    }
    case Class::BoardPlaybackActor:
        return std::make_unique<BoardPlaybackActor>(game, object);
    case Class::CutscenePlaybackActor:
        return std::make_unique<CutscenePlaybackActor>(game, object);
    default:
        return nullptr;
    }
}
