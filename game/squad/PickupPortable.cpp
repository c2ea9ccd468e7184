/*
 * Lets a unit take the item into its hands. carry() decides whether it may, and here, unlike in
 * the other pickups, the unit need not be controlled.
 */
#include "game/squad/PickupPortable.h"

#include "game/render/DrawLayer.h"
#include "game/render/Renderer.h"
#include "game/units/Controllable.h"
#include "game/world/Game.h"

bool PickupPortable::pickup(Controllable& collector) {
    if (!collector.carry(this))
        return false; // full hands leave it lying
    collector.playPickupSound(PickupSoundType::Portable);
    return true;
}

// The base class was given no picture, so the item is drawn from its variant instead.
void PickupPortable::render() {
    if (!isCollected() && active)
        renderer.drawVariantSprite(game.view, body.getPosition(), variant, DrawLayer::Actors, 1.0f, 1.0f);
}
