/*
 * Translates input into orders for the controller. updateController() keeps a living unit
 * selected, update() sends aim, movement, clicks, shooting and grenades for that unit, and
 * getCameraTarget() averages the positions of its group. They share cameraTargetKnown: once the
 * camera has had a target, losing the unit starts a wait instead of an immediate new choice.
 */
#include "game/squad/PlayerControls.h"

#include "Common/Input.h"
#include "game/squad/Recruit.h"
#include "game/units/Controllable.h"
#include "game/units/PlayerController.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"

namespace {

// Serves both as the button number in events and as the bit in the mask of held buttons.
constexpr uint8_t LeftButton = 1;
constexpr uint32_t RightButton = 2;

bool held(Input const& input, KeyCode a, KeyCode b) {
    return input.keys[uint8_t(a)] != 0 || input.keys[uint8_t(b)] != 0;
}

}

// Works over several calls. One releases the dead unit, the next notes the time, and a later one
// chooses a successor. With the loss noted at time 10, the choice comes after 12.6.
void PlayerControls::updateController(Game& game, PlayerController& controller) {
    float t = game.timer.time;
    if (Controllable* unit = controller.getPlayer()) {
        Energy* energy = unit->getEnergy();
        if (energy && energy->isBelowZero())
            controller.setPlayer(nullptr);
        return;
    }
    // Zero means that no wait is running.
    if (lossTime != 0) {
        if (cameraTargetKnown && t <= lossTime + LossWait)
            return;
    } else if (cameraTargetKnown) {
        lossTime = t;
        return;
    }
    Controllable* chosen = nullptr;
    for (auto const& actor : game.actors) {
        if (actor->kind() != ActorKind::Recruit)
            continue;
        Recruit& r = static_cast<Recruit&>(*actor);
        // Only the head of a column qualifies, so that its followers stay behind the player.
        if (!r.getLeader() && r.getEnergy()->isAlive()) {
            chosen = &r;
            break;
        }
    }
    // May be null when no soldier qualifies; clearing lossTime then lets a new wait begin.
    controller.setPlayer(chosen);
    lossTime = 0;
}

void PlayerControls::update(Game& game, PlayerController& controller, Input const& input,
                            ScreenToGame const& screenToGame, double now) {
    Controllable* unit = controller.getPlayer();
    if (!unit)
        return;
    GameState state = game.state;
    controller.aimAt(screenToGame(input.mousePosition));

    bool up = held(input, KeyCode::W, KeyCode::Up);
    bool down = held(input, KeyCode::S, KeyCode::Down);
    bool left = held(input, KeyCode::A, KeyCode::Left);
    bool right = held(input, KeyCode::D, KeyCode::Right);
    // Opposite keys cancel out, yet they still count as held: the goal becomes the unit's own
    // position.
    float dx = float(right) - float(left);
    float dy = float(down) - float(up);
    bool any = up || down || left || right;
    if (!any) {
        // Only the frame of the release coasts; later idle frames leave the goal alone.
        if (keysHeld)
            controller.coast();
        // Makes the next key press send a goal at once, even in the same direction.
        lastMoveTime = -1;
    } else {
        bool sameDirection = dx == lastDirectionX && dy == lastDirectionY;
        // Resent every 0.13 s so that the goal keeps running ahead of the unit.
        if (!(sameDirection && now <= lastMoveTime + MoveRepeat && lastMoveTime != -1)) {
            // Each axis is scaled on its own, so a diagonal goal lies about 354 away rather than
            // 250.
            if (Body* body = unit->getBody())
                controller.goTo(body->getPosition() + Vector2(dx, dy) * MoveReach);
            lastMoveTime = now;
        }
    }
    keysHeld = any;
    lastDirectionX = dx;
    lastDirectionY = dy;

    for (InputEvent const& e : input.events) {
        if (e.type != InputEventType::MouseDown || e.button != LeftButton)
            continue;
        for (Body* b : game.map.getAt(screenToGame(e.position))) {
            Controllable* clicked = b->owner ? b->owner->getControllable() : nullptr;
            if (clicked && clicked->onClick()) {
                // Remembered until the button is released, so that holding it after selecting a
                // unit does not open fire.
                clickUsed = true;
                // Leaves only the loop over bodies; further clicks of this frame are still
                // handled.
                break;
            }
        }
    }
    // "e" and "t" go to the unit held when the frame began, even if a click changed it.
    for (InputEvent const& e : input.events) {
        if (e.type == InputEventType::KeyDown && e.key == KeyCode::E) {
            unit->leaveVehicle();
            unit->requestBoarding();
        }
    }
    for (InputEvent const& e : input.events)
        if (e.type == InputEventType::KeyDown && e.key == KeyCode::T)
            unit->splitSquad();

    bool leftHeld = (input.mouseButtons & LeftButton) != 0;
    if (!leftHeld)
        clickUsed = false;
    // The trigger follows the held state and not the events, and start or stop is sent only when
    // it changes. Leaving the playing state ends the fire as well.
    if (state == GameState::Playing && leftHeld && !clickUsed) {
        if (!controller.isShooting())
            controller.startShooting();
    } else {
        if (controller.isShooting())
            controller.stopShooting();
        if (state != GameState::Playing)
            return;
    }
    // Grenades leave on release, so holding the key or button throws just one.
    for (InputEvent const& e : input.events) {
        bool spaceUp = e.type == InputEventType::KeyUp && e.key == KeyCode::Space;
        bool rightUp = e.type == InputEventType::MouseUp && e.button == RightButton;
        if (spaceUp || rightUp)
            controller.throwGrenade();
    }
}

// Without a unit the last target is kept, so the camera stays in place during the wait for a new
// one. The result is false only until a first target is known.
bool PlayerControls::getCameraTarget(PlayerController& controller, Vector2& target) {
    if (Controllable* unit = controller.getPlayer()) {
        if (Body* body = unit->getBody()) {
            Vector2 p = body->getPosition();
            Vector2 sum;
            int count = 0;
            for (Controllable* member : unit->getControlGroup()) {
                Body* b = member->getBody();
                // A member left far behind would otherwise pull the view away from the player's
                // unit.
                if (b && GameGeometry::Distance(b->getPosition(), p) < CameraGroupRange) {
                    sum += b->getPosition();
                    ++count;
                }
            }
            if (count > 0) {
                // Members at x 100 and 300 put the target at x 200.
                cameraTarget = sum / float(count);
                cameraTargetKnown = true;
            }
        }
    }
    target = cameraTarget;
    return cameraTargetKnown;
}
