#pragma once

#include "Common/Vector2.h"

#include <vector>

// A sphere of dots that a laser ball rolls along its flight; only its drawing
// uses it.
struct PointBall {
    struct Point {
        float x = 0, y = 0, z = 0;
    };

    std::vector<Point> points;
    float radius = 0;

    // n random points on the sphere (three draws each); a zero draw gives one
    // point fewer.
    PointBall(int n, float radius);

    // Rolls the ball as if it had travelled v.
    void rotate(Vector2 v);
};
