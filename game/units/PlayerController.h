#pragma once

#include "Common/Vector2.h"

class Controllable;

// The world's holder of the one unit the player controls. It tells units
// when they gain and lose control and forwards commands, so that callers
// never test whether a unit is held.
class PlayerController {
public:
    virtual ~PlayerController() = default;

    // Stops the held unit, then starts the new one (also when they are the same).
    virtual void setPlayer(Controllable* unit);
    virtual void goTo(Vector2 point);
    virtual void coast();
    virtual void aimAt(Vector2 point);
    virtual void startShooting();
    virtual void stopShooting();
    virtual bool isShooting() const;
    virtual void throwGrenade();

    Controllable* getPlayer() const { return unit; }

private:
    Controllable* unit = nullptr;
};
