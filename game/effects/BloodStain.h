#pragma once

#include "Common/Vector2.h"
#include "game/units/Controllable.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

class Game;

// The decal picture of a blood colour, small or large; 0 for no blood.
Variant bloodStainVariant(BloodColor c, bool large);

// A stain on the ground that grows in, stays a random while, fades and goes.
// No body on the map; it thinks when made and when its time is up.
class BloodStain : public Actor {
public:
    BloodStain(Game& game, Vector2 position, Variant variant);

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::None; }
    Body* getBody() override { return &body; }

    // Opacity after age seconds: 1 until the fade starts, then down to 0.
    float alphaAt(float age) const;
    // Drawing scale after age seconds: grows from nothing in 0.075 s.
    static float scaleAt(float age);
    float getLifetime() const { return lifetime; }
    float getFadeTime() const { return fadeTime; }
    Variant getVariant() const { return variant; }

private:
    Game& game;
    Body body;
    Variant variant;
    float birth = 0;
    float lifetime = 0;
    float fadeTime = 0;
};
