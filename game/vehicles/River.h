#pragma once

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

#include <utility>
#include <vector>

class Game;
class Mark;
class RiverArea;

// Gives the water a current: along each leg of a chain of river marks the
// water flows from one mark to the next, 50 units per second on the line,
// fading to nothing 100 units away. Rafts and floating objects drift with it;
// its entry and exit areas feed and drain the floating objects.
class River : public Actor {
public:
    static constexpr float Reach = 100.0f;
    static constexpr float Strength = 50.0f;

    River(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    // Builds the legs once every mark is linked.
    float think() override;
    ActorKind kind() const override { return ActorKind::River; }
    void actorRemoved(Actor* a) override;

    Vector2 getStreamVector(Vector2 p) const;

    RiverArea* getExitArea() const { return exitArea; }
    RiverArea* getEntryArea() const { return entryArea; }
    std::vector<std::pair<Mark*, Mark*>> const& getSegments() const { return segments; }

private:
    Game& game;
    Body body;
    int firstMarkId;
    int exitAreaId;
    int entryAreaId;
    Mark* firstMark = nullptr;
    RiverArea* exitArea = nullptr;
    RiverArea* entryArea = nullptr;
    // The legs in chain order.
    std::vector<std::pair<Mark*, Mark*>> segments;
};
