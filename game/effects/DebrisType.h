#pragma once

#include "game/render/DrawLayer.h"
#include "game/world/Material.h"

#include <cstdint>

// Which frames a piece of debris shows.
enum class DebrisKind : uint8_t {
    AlienGibs = 0,
    BrainGibs = 1,
    SheepGibs = 2,
    Fur = 3,
    Building = 4,
    Car = 5,
    Tank = 6,
    Robot = 7,
    Saucer = 8,
    GoldenSaucer = 9,
    LaserTurret = 10,
    GrassClods = 11,
    SandClods = 12,
    SnowClods = 13,
    WaterDebris = 14,
};

// How one piece of debris flies: a straight ground path for its flight time,
// drawn on a sine arc, then lying until its lifetime ends. Each builder below
// makes a fresh random description, drawing its random columns left to right.
struct DebrisType {
    float scale = 1;
    float arcDivisor = 1;
    float speed = 0;
    float lifetime = 0;
    float height = 0;
    float flightTime = 0;
    DebrisKind kind = DebrisKind::AlienGibs;
    Layer landingLayer = DrawLayer::LandedDebris;
};

using DebrisBuilder = DebrisType (*)();

DebrisType DebrisAlienGibs();
DebrisType DebrisBrainGibs();
DebrisType DebrisSheepGibs();
DebrisType DebrisFur();
DebrisType DebrisBuilding();
DebrisType DebrisCar();
DebrisType DebrisTank();
DebrisType DebrisRobot();
DebrisType DebrisSaucer(bool golden);
DebrisType DebrisLaserTurret();
// Clods of the ground a blast throws up: snow on snow, sand on sand, else
// grass and earth.
DebrisType DebrisGroundClods(Material ground);
DebrisType DebrisWater();
