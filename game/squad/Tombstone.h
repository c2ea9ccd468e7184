#pragma once

#include "Common/Vector2.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

#include <cstdint>

class Game;

// Marks where a soldier died on dry land. It is an obstacle, so it joins the
// map only once no unit stands in its place, and tries again every half second
// until then; it is drawn all the while.
class Tombstone : public Actor {
public:
    Tombstone(Game& game, Vector2 position);

    // Places the body unless a unit touches its box.
    bool addToMap();

    float think() override;
    void render() override;
    void destroy() override;
    ActorKind kind() const override { return ActorKind::None; }
    Body* getBody() override { return &body; }

    bool isOnMap() const { return onMap; }
    uint32_t getType() const { return type; }
    float getBirthTime() const { return birth; }

private:
    Game& game;
    Body body;
    uint32_t type = 0;
    float birth = 0;
    bool onMap = false;
};
