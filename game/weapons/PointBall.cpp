/*
 * Scatters points over a sphere and turns them as if the ball rolled along the ground by a given
 * step, each turn starting from the points the last one left.
 */
#include "game/weapons/PointBall.h"

#include "Common/Random.h"

#include <cmath>

PointBall::PointBall(int n, float radius) : radius(radius) {
    for (int i = 0; i < n; ++i) {
        float x = randomFraction() - 0.5f;
        float y = randomFraction() - 0.5f;
        float z = randomFraction() - 0.5f;
        float length = std::sqrt(x * x + y * y + z * z);
        // A zero vector has no direction and is dropped, so fewer than n points may result.
        if (length != 0)
            points.push_back({x * radius / length, y * radius / length, z * radius / length});
    }
}

void PointBall::rotate(Vector2 v) {
    if (v.x == 0 && v.y == 0)
        return;
    float length = std::sqrt(v.lengthSquared());
    // Rolling by one radius turns the ball by 1 radian; radius must not be 0.
    float theta = length / radius;
    float kx = -v.y / length, ky = v.x / length; // kz = 0: the axis lies on the ground
    float c = std::cos(theta), s = std::sin(theta);
    for (Point& p : points) {
        float crossX = ky * p.z;
        float crossY = -kx * p.z;
        float crossZ = kx * p.y - ky * p.x;
        float dot = kx * p.x + ky * p.y;
        // Rodrigues' rotation formula; with kz = 0 the z line needs no dot term.
        Point r;
        r.x = p.x * c + crossX * s + kx * dot * (1 - c);
        r.y = p.y * c + crossY * s + ky * dot * (1 - c);
        r.z = p.z * c + crossZ * s;
        p = r;
    }
}
