/*
 * Checks the nearest point for points beside a segment, past its ends and near one of no length;
 * (1, 3) lies 16 / 32 along (0, 0) to (4, 4), hence (2, 2).
 */
#include "Common/Segment.h"

#include <gtest/gtest.h>

TEST(Segment, ClosestPointIsTheProjectionClampedToTheEnds) {
    struct Case {
        Vector2 p, a, b, closest;
    };
    Case const cases[] = {
        {{5, 3}, {0, 0}, {10, 0}, {5, 0}},    {{-4, 2}, {0, 0}, {10, 0}, {0, 0}},
        {{15, -2}, {0, 0}, {10, 0}, {10, 0}}, {{0, 0}, {2, 2}, {2, 2}, {2, 2}}, // equal ends: the end, not a NaN
        {{7, -1}, {3, 4}, {3, 4}, {3, 4}},    {{1, 3}, {0, 0}, {4, 4}, {2, 2}},
    };
    for (Case const& c : cases) {
        Vector2 q = closestPointOnSegment(c.p, c.a, c.b);
        EXPECT_EQ(q, c.closest) << c.p.x << "," << c.p.y;
    }
}
