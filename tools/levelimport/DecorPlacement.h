#pragma once

// Turns the scenery groups of a level source (count, variant, properties and
// the bounding box of the pieces' positions) into objects with ids and exact
// positions: fences and walls along their lines first (FenceLines), then
// the rest. The rule is deterministic and written down in README.md: the
// same source always gives the same pieces.

#include "tools/levelimport/FenceLines.h"
#include "tools/levelimport/KeepClear.h"
#include "tools/levelimport/SourceLevel.h"

#include <string>
#include <vector>

class DecorPlacement {
public:
    explicit DecorPlacement(SourceLevel const& level);

    // Appends every piece of every group, in group order; false with
    // `error` set when a piece finds no free place or no free id.
    bool place(std::vector<SourceObject>& pieces, std::string& error);

private:
    struct Point {
        float x, y;
    };

    SourceLevel const& level;
    KeepClear const keepClear;
    FenceLines lines;
    std::vector<Point> placed;
    std::vector<std::uint32_t> freeIds;
    std::size_t nextFreeId = 0;

    void collectFreeIds(std::size_t needed);
    // Places the line pieces of every group before the rest, gates and
    // corners first, so that the straight pieces run up to them.
    std::vector<std::vector<Point>> placeLinePieces();
    bool isClear(Point p, DecorGroup const& group) const;
    bool isSpaced(Point p, float spacing) const;
    bool suitsGround(Point p, DecorGroup const& group) const;
    bool placeOnEdge(DecorGroup const& group, unsigned& unmet, int remaining, Point& out) const;
    bool placeInside(DecorGroup const& group, Point& out) const;
    std::vector<Point> lineSpots(DecorGroup const& group, int pieces) const;
    std::vector<Point> carpetSpots(DecorGroup const& group, int pieces) const;
    bool placeNearSpot(DecorGroup const& group, Point spot, Point& out) const;
};
