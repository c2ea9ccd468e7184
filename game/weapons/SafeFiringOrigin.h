#pragma once

#include "Common/Vector2.h"

// Where a shot starts and ends so that it leaves the shooter's own body and a
// target inside that distance is pushed just beyond the muzzle.
namespace SafeFiringOrigin {

// from + d toward to; from itself when d is 0 or to equals from.
Vector2 getFireOrigin(Vector2 from, Vector2 to, float d);

// to, unless it lies nearer to from than d: then d + 1 from from toward to.
Vector2 getFireTarget(Vector2 from, Vector2 to, float d);

}

// A uniform point in the square of side size centred on target; draws two
// random numbers (x first) unless size is 0.
Vector2 scatterTarget(Vector2 target, float size);
