/*
 * Drives a game for a fixed number of steps with scripted orders and writes the recruits' and
 * aliens' energies to standard error. runSoak repeats one cycle: trace, controller update, orders
 * on steps divisible by set intervals, then the game's own step, so that orders are given before
 * that step runs. The game must already have its playerController; the controlled unit may be
 * null, and then only the traces and updates go on.
 */
#include "game/diagnostics/SoakRun.h"

#include <cstdio>

#include <fmt/format.h>

#include "Common/Random.h"
#include "game/squad/PlayerControls.h"
#include "game/units/Controllable.h"
#include "game/units/PlayerController.h"
#include "game/vehicles/Raft.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"
#include "game/world/GameGeometry.h"

namespace {

int const soakSteps = 3600;

Actor* firstOfKind(Game& game, ActorKind kind) {
    for (auto& a : game.actors)
        if (a->kind() == kind)
            return a.get();
    return nullptr;
}

Vector2 positionOf(Actor& a) {
    Body* b = a.getBody();
    return b ? b->getPosition() : Vector2();
}

void throwAtNearestAlien(Game& game, Controllable& unit) {
    Body* body = unit.getBody();
    if (!body)
        return;
    Vector2 from = body->getPosition();
    Actor* nearest = nullptr;
    float best = 0;
    for (auto& a : game.actors) {
        if (a->kind() != ActorKind::Alien || !a->isAlive())
            continue;
        float d = GameGeometry::Distance(from, positionOf(*a));
        if (!nearest || d < best) {
            nearest = a.get();
            best = d;
        }
    }
    // The range is exclusive: an alien at 299 is thrown at, one at 300 is not.
    if (!nearest || best >= 300)
        return;
    unit.aimAt(positionOf(*nearest));
    // The squad's own grenades are not used up by the script.
    game.unlimitedGrenades = 1;
    unit.throwGrenade();
    game.unlimitedGrenades = 0;
}

void addEnergies(std::string& line, Game& game, ActorKind kind) {
    for (auto& a : game.actors)
        if (a->kind() == kind)
            if (Energy* e = a->getEnergy())
                line += fmt::format(" {:.3f}", e->getValue());
}

}

std::string soakTrace(Game& game, int step) {
    std::string line = fmt::format("soak {} {} recruits", step, GameStateName(game.state));
    addEnergies(line, game, ActorKind::Recruit);
    line += " aliens";
    addEnergies(line, game, ActorKind::Alien);
    return line;
}

void runSoak(Game& game, PlayerControls& controls) {
    for (int n = 0; n < soakSteps; ++n) {
        // True at steps 0, 600 and so on up to 3000; with the line after the loop, a run of 3600
        // steps gives seven traces.
        if (n % 600 == 0)
            std::fputs((soakTrace(game, n) + "\n").c_str(), stderr);

        controls.updateController(game, *game.playerController);
        Controllable* unit = game.playerController->getPlayer();

        if (unit && n > 0 && n % 120 == 0)
            throwAtNearestAlien(game, *unit);

        bool vehicleFound = false;
        bool raftOrTeleport = false;
        Actor* vehicle = nullptr;
        if (unit && n % 8 == 0) {
            // The first vehicle in actor order is used: the unit walks to it and asks to board
            // until it is the one controlled, then heads for and shoots at a fixed point.
            vehicle = firstOfKind(game, ActorKind::Vehicle);
            if (vehicle) {
                vehicleFound = true;
                if (vehicle->getControllable() == unit) {
                    unit->goTo({200, 200});
                    unit->aimAt({200, 200});
                    unit->startShooting();
                } else {
                    unit->goTo(positionOf(*vehicle));
                    unit->requestBoarding();
                }
            }
            if (Actor* raft = firstOfKind(game, ActorKind::Raft)) {
                raftOrTeleport = true;
                if (!static_cast<Raft*>(raft)->hasPassengers()) {
                    unit->goTo(positionOf(*raft));
                } else {
                    // The recoil pushes the raft along.
                    unit->aimAt(positionOf(*raft) + Vector2(400, 0));
                    unit->startShooting();
                }
            } else if (!vehicle) {
                // Teleports are sought only when the world has neither a vehicle nor a raft.
                if (Actor* teleport = firstOfKind(game, ActorKind::Teleport)) {
                    raftOrTeleport = true;
                    unit->goTo(positionOf(*teleport));
                }
            }
        }

        // The search above runs only on steps divisible by 8. At 180 it is skipped and both flags
        // are false, so a random destination is given even with a vehicle about; at 360 it runs,
        // and a find suppresses the random walk.
        if (unit && n % 180 == 0 && !vehicleFound && !raftOrTeleport) {
            float u = randomFraction();
            float v = randomFraction();
            unit->goTo({game.map.levelSize.x * u, game.map.levelSize.y * v});
        }

        if (unit && n > 0 && n % 900 == 0)
            unit->splitSquad();

        if (unit && n > 0 && n % 600 == 0) {
            Actor* firstVehicle = firstOfKind(game, ActorKind::Vehicle);
            // A unit controlling the first vehicle is spared at 600, 1200 and 1800, but takes the
            // damage at 2400 and 3000 like one on foot.
            bool sparedVehicle = firstVehicle && firstVehicle->getControllable() == unit && n < 2400;
            if (!sparedVehicle)
                if (Energy* e = unit->getEnergy())
                    e->damage(10.0f);
        }

        game.updateStep();
    }
    std::fputs((soakTrace(game, soakSteps) + "\n").c_str(), stderr);
}
