#pragma once

#include "Common/Vector2.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

#include <cstdint>

class Game;

enum class BulletHoleType : uint8_t {
    LaserScorch = 1,
    AcidPuddle = 3,
};

// The scorch of a laser or the puddle of acid where a shot ran out of range.
// No body on the map; it thinks when made and when its time is up.
class BulletHole : public Actor {
public:
    BulletHole(Game& game, BulletHoleType type, Vector2 position);

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::None; }
    Body* getBody() override { return &body; }

    float alphaAt(float age) const;
    int frameOf(int frames) const { return frames > 0 ? int(frameDraw % uint32_t(frames)) : 0; }
    BulletHoleType getType() const { return type; }

private:
    Game& game;
    Body body;
    BulletHoleType type;
    float birth = 0;
    float lifetime = 0;
    float fadeTime = 0;
    uint32_t frameDraw = 0;
};
