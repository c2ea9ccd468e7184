#pragma once

// Where scenery must not stand in a level: near its start marks and pickups,
// near the other marks and across the links between them, and in the boxes
// of its enter triggers. Taken once from the listed objects; it does not
// know the scenery placed since.

#include "tools/levelimport/SourceLevel.h"

#include <vector>

class KeepClear {
public:
    explicit KeepClear(SourceLevel const& level);

    // Whether a piece of `cls` may stand at the point. Decals are paint on
    // the ground and only keep off start marks, pickups and trigger boxes.
    bool allows(float x, float y, Class cls) const;

private:
    struct Point {
        float x, y;
    };
    struct Segment {
        Point a, b;
    };
    struct Box {
        float x0, y0, x1, y1;
    };

    std::vector<Point> startsAndPickups;
    std::vector<Point> marks;
    std::vector<Segment> links;
    // Trigger boxes already grown by their margin.
    std::vector<Box> triggers;

    bool insideTrigger(float x, float y) const;
};
