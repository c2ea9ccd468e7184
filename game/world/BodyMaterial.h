#pragma once

#include <cstdint>

// The collision category of a body; blocking checks filter queries by it.
enum class BodyMaterial : uint8_t {
    None = 0, // blocks nothing: effects, projectiles, clouds, river areas
    Recruit = 1,
    Creature = 2, // aliens, brains, fur balls, impostors, sheep
    FloatingObject = 3,
    Robot = 4,
    Building = 5,
    LaserTurret = 6,
    Saucer = 7,
    Barrel = 8,
    Obstacle = 9, // barriers, rivers, tombstones, wrecks
    Vehicle = 10,
    Item = 11,    // boards, bulbs, pickups, falling bombs
    Missile = 12, // grenades, rockets
    Mark = 13,    // marks and teleports
    Raft = 14,
    DeepWater = 15,
    ShallowWater = 16,
    Land = 17, // dry tile ground; stops rafts
    Mine = 18,
    Border = 19,
};
