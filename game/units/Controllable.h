#pragma once

#include <cstdint>
#include <vector>

#include "Common/Vector2.h"
#include "game/units/PickupSoundType.h"

class Body;
class Energy;
class Pickup;
using Variant = uint8_t;

// What the player can command: a soldier on foot, a car or a tank. Every
// player command reaches the controlled unit through this interface.
class Controllable {
public:
    virtual ~Controllable() = default;

    virtual Body* getBody() = 0;
    virtual Energy* getEnergy() = 0;
    virtual void goTo(Vector2 point) = 0;
    // Stops where the unit stands: its goal becomes its own position.
    virtual void coast();
    virtual void aimAt(Vector2 point) = 0;
    virtual void startShooting() = 0;
    virtual void stopShooting() = 0;
    virtual bool isShooting() const = 0;
    virtual void throwGrenade() = 0;
    // The unit was clicked; true when the click was used.
    virtual bool onClick() = 0;
    virtual std::vector<Controllable*> getControlGroup() = 0;
    virtual void requestBoarding() = 0;
    virtual void leaveVehicle() = 0;
    virtual void splitSquad() = 0;
    virtual bool isControlled() const = 0;
    virtual void startControlling() = 0;
    virtual void stopControlling() = 0;
    virtual bool carry(Pickup* item) = 0;
    virtual bool isCarrying(Variant v) const = 0;
    virtual bool drop(Variant v, bool leaveItem) = 0;
    virtual void playPickupSound(PickupSoundType type) = 0;
};
