#pragma once

#include "Common/Vector2.h"
#include "game/effects/DebrisType.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

class Game;

// One flying piece of an explosion or a torn creature. It follows a fixed path
// worked out from its type: straight along the ground for its flight time while
// its drawing arcs up and down, then lying (floating if it landed in water)
// until it fades. It touches nothing.
class Debris : public Actor {
public:
    Debris(Game& game, Vector2 start, DebrisType type);

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::None; }
    Body* getBody() override { return &body; }

    Vector2 getPosition() const { return position; }
    bool hasLanded() const { return landed; }
    bool landedInWater() const { return landedWater != 0; }
    DebrisType const& getType() const { return type; }
    int frameOf(int frames) const { return frames > 0 ? int(frameDraw % uint32_t(frames)) : 0; }

private:
    Game& game;
    Body body;
    DebrisType type;
    Vector2 direction;
    Vector2 position;
    float birth = 0;
    float fadeTime = 0;
    uint32_t frameDraw = 0;
    bool landed = false;
    int landedWater = 0;
};

// count pieces from the builder at the position, added to the world.
void spawnDebris(Game& game, DebrisBuilder builder, int count, Vector2 position);
