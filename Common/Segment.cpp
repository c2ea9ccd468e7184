#include "Common/Segment.h"

#include <algorithm>

Vector2 closestPointOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float l2 = ab.dot(ab);
    // Equal ends leave no direction to project on.
    if (l2 == 0)
        return b;
    float t = std::clamp((p - a).dot(ab) / l2, 0.0f, 1.0f);
    return a + ab * t;
}
