#pragma once

// The body and blocking set-up that aliens, brains and robots share: boxes
// from the level object's variant, and the materials that stop their
// movement and their sight. Each enemy still picks which lists it uses.

#include "game/levels/LevelData.h"

class Body;
class MapBlockingCheck;

// Adds the variant's collision boxes, or one centred square of side
// `fallbackSize` when the variant has none.
void addVariantBoxes(Body& body, Variant variant, float fallbackSize);
// Solid things and the map's border; what stops a flying enemy.
void addSolidBlocking(MapBlockingCheck& check);
// The solid things plus deep and shallow water; what stops a walking enemy.
void addWalkingBlocking(MapBlockingCheck& check);
// What an enemy cannot see through.
void addSightBlocking(MapBlockingCheck& check);
