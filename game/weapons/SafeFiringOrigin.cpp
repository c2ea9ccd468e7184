/*
 * Works out the start, end and spread of a shot from plain positions, keeping no state of its own.
 */
#include "game/weapons/SafeFiringOrigin.h"

#include "Common/Random.h"

#include <cmath>

namespace {

Vector2 unit(Vector2 v) {
    float length = std::sqrt(v.lengthSquared());
    return length > 0 ? v / length : v;
}

}

namespace SafeFiringOrigin {

Vector2 getFireOrigin(Vector2 from, Vector2 to, float d) {
    if (d == 0 || to == from)
        return from;
    return from + unit(to - from) * d;
}

Vector2 getFireTarget(Vector2 from, Vector2 to, float d) {
    if ((to - from).lengthSquared() >= d * d)
        return to;
    // With d = 20 and a target 5 away, the shot starts at 20 and ends at 21, so it keeps its
    // direction instead of pointing backwards.
    return from + unit(to - from) * (d + 1);
}

}

Vector2 scatterTarget(Vector2 target, float size) {
    if (size == 0)
        return target;
    float u = randomFraction();
    float v = randomFraction();
    return target + Vector2(u - 0.5f, v - 0.5f) * size;
}
