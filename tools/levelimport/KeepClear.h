#pragma once

// Where scenery must not stand in a level: near its start marks and pickups,
// near the other marks and across the links between them, and in the boxes
// of its enter triggers. Taken once from the listed objects; it does not
// know the scenery placed since.

#include "tools/levelimport/PieceShape.h"
#include "tools/levelimport/SourceLevel.h"

#include <vector>

class KeepClear {
public:
    explicit KeepClear(SourceLevel const& level);

    // Whether a piece of `cls` may stand at the point. Decals are paint on
    // the ground and only keep off start marks, pickups and trigger boxes.
    bool allows(float x, float y, Class cls) const;
    // Whether a fence or wall piece may stand at the point, covering
    // `boxes`: the point keeps clear as any piece's, and each box leaves room
    // to pass beside every mark, pickup and link, so that the piece blocks
    // no path however long it is.
    bool allows(std::vector<Area> const& boxes, float x, float y) const;

private:
    struct Point {
        float x, y;
    };
    struct Segment {
        Point a, b;
    };

    std::vector<Point> startsAndPickups;
    std::vector<Point> marks;
    std::vector<Segment> links;
    // Trigger boxes already grown by their margin.
    std::vector<Area> triggers;

    bool insideTrigger(float x, float y) const;
};
