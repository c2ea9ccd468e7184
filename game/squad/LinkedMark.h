#pragma once

#include "game/squad/Mark.h"

class Game;

// A waypoint or river leg that names the next mark of its chain.
class LinkedMark : public Mark {
public:
    LinkedMark(Game& game, LevelData::Object const& object)
        : Mark(game, object),
          nextId(object.getInt(LevelData::PropertyKey::NextMark, 0)) {}

    void link(ActorIdMap const& byId) override;
    void actorRemoved(Actor* a) override;
    Mark* getNext() const override { return next; }

    int nextId;
    Mark* next = nullptr;
};
