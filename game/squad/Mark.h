#pragma once

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

#include <memory>

class Game;

// An invisible point a level places for other objects to refer to: waypoints,
// river legs, a sheep pen, the squad's start spots. Plain, start and pen marks
// do nothing; only linked marks name a next mark.
class Mark : public Actor {
public:
    Mark(Game& game, LevelData::Object const& object);

    float think() override { return -1; }
    ActorKind kind() const override { return ActorKind::Mark; }
    Body* getBody() override { return &body; }

    Vector2 getPosition() const { return body.getPosition(); }
    // The mark after this one for walkers; only a linked mark names one, so
    // any other mark ends a chain.
    virtual Mark* getNext() const { return nullptr; }

    Game& game;
    Body body;
};

// The mark that an actor of kind Mark is, else null (checkpoint marks have a
// kind of their own and are never walked to).
Mark* asMark(Actor* actor);

// The actor of a mark object (CheckpointMark, LinkedMark, Mark, PlayerStartMark,
// RiverMark, SheepPenMark) with its body on the map, or null.
std::unique_ptr<Actor> createMark(Game& game, LevelData::Object const& object);
