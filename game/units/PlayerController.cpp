/*
 * Passes commands to the held unit and drops them when there is none. The unit is not owned, so it
 * must be replaced through setPlayer before it is destroyed.
 */
#include "game/units/PlayerController.h"

#include "game/units/Controllable.h"

void PlayerController::setPlayer(Controllable* newUnit) {
    // Releasing the old unit first means that setting the same unit again leaves it controlled.
    if (unit)
        unit->stopControlling();
    unit = newUnit;
    if (unit)
        unit->startControlling();
}

void PlayerController::goTo(Vector2 point) {
    if (unit)
        unit->goTo(point);
}

void PlayerController::coast() {
    if (unit)
        unit->coast();
}

void PlayerController::aimAt(Vector2 point) {
    if (unit)
        unit->aimAt(point);
}

void PlayerController::startShooting() {
    if (unit)
        unit->startShooting();
}

void PlayerController::stopShooting() {
    if (unit)
        unit->stopShooting();
}

bool PlayerController::isShooting() const { return unit && unit->isShooting(); }

void PlayerController::throwGrenade() {
    if (unit)
        unit->throwGrenade();
}
