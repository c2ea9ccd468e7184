#pragma once

#include "Common/Vector2.h"
#include "game/world/Actor.h"

#include <cstdint>

class Game;

// The flash at a soldier's muzzle for a few hundredths of a second. It follows
// the shooter at a fixed offset until it expires, and stays where it was if the
// shooter goes first.
class MuzzleFlash : public Actor {
public:
    static constexpr float Lifetime = 0.06f;

    MuzzleFlash(Game& game, Actor* shooter, Vector2 offset);

    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::None; }
    void actorRemoved(Actor* a) override;

    Vector2 getPosition() const { return position; }
    // Which of the given number of flash frames it shows; 0 when there are none.
    int frameOf(int frames) const { return frames > 0 ? int(frameDraw % uint32_t(frames)) : 0; }

private:
    Game& game;
    Actor* shooter;
    Vector2 offset;
    Vector2 position;
    float birth = 0;
    uint32_t frameDraw = 0;
};
