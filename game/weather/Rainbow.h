#pragma once

#include "game/world/Actor.h"

class Game;

// A rainbow as tall as the level, hanging from its top edge and swinging
// slowly from side to side. It only draws.
class Rainbow : public Actor {
public:
    explicit Rainbow(Game& game) : game(game) {}

    float think() override { return -1; }
    void render() override;
    ActorKind kind() const override { return ActorKind::Rainbow; }

    // Where the rainbow hangs at game time t in a level of the given width.
    static float swingX(float levelWidth, float t);

private:
    Game& game;
};
