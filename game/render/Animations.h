#pragma once

#include "game/render/Animation.h"

// The animation records of the moving things of the world, built before the
// program starts. Start-up folds each frame's hotspot into its slice once
// (resolveAnimation); nothing else changes them.
namespace Animations {

extern Animation alienStand;
extern Animation alienWalk;
extern Animation recruitStand;
extern Animation recruitSwim;
extern Animation recruitWade;
extern Animation recruitWadeStand;
extern Animation recruitWalk;
extern Animation robotStand;
extern Animation robotWalk;
extern Animation sheepStand;
extern Animation sheepWalk;
extern Animation tombstone1;
extern Animation tombstone2;
extern Animation grenade;
extern Animation car01;
extern Animation car02;
extern Animation tank;
extern Animation tankTurret;
extern Animation rocket;

// All nineteen, in the order start-up resolves them.
extern Animation* const all[19];

}
