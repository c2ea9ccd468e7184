#pragma once

#include "Common/Vector2.h"

class Game;
class Recruit;

// A soldier's machine gun: fires bullets toward the aim point while the
// trigger is held, no faster than the owner's rank allows and with a scatter
// that shrinks with rank.
class MachineGun {
public:
    static constexpr float BulletSpeed = 420;
    static constexpr float MuzzleDistance = 25;

    MachineGun(Game& game, Recruit& owner) : game(game), owner(owner) {}

    // Fires when the trigger is held and the rank's interval has passed since
    // the last shot; a release does not shorten the wait.
    void update();
    void fire(float time);

    float fireInterval() const;
    float scatter() const;

    Game& game;
    Recruit& owner;
    Vector2 aim;
    bool firing = false;
    float lastShot = 0;
};
