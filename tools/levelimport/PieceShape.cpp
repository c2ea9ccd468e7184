/*
 * Works out the rectangles a variant covers from its entry in the variant table and moves them to
 * where the piece stands. The file-local helpers give the union of the boxes and the drawn picture
 * relative to the piece's position; the public functions shift these or combine them into crowns,
 * spans and lines. Most kinds of piece are told by ranges of variant numbers, so they depend on
 * the order of the constants.
 */
#include "tools/levelimport/PieceShape.h"

#include "game/data/Slices.h"
#include "game/data/VariantTable.h"

#include <algorithm>

namespace {

// Null for a number outside the table; callers answer that with an all-zero rectangle or an empty
// list.
VariantArt const* artOf(int variant) {
    return variant >= 0 && variant < Variants::count ? &Variants::table[variant] : nullptr;
}

Area relativeFootprint(int variant) {
    VariantArt const* art = artOf(variant);
    if (!art || art->boxCount == 0) {
        return {0, 0, 0, 0};
    }
    // The union starts from a real box, not from zeros, which would stretch it to the piece's own
    // position.
    Box const& first = Variants::boxes[art->firstBox];
    Area a{first.x, first.y, first.x + first.w, first.y + first.h};
    for (int i = 1; i < art->boxCount; ++i) {
        Box const& b = Variants::boxes[art->firstBox + i];
        a = {std::min(a.x0, b.x), std::min(a.y0, b.y), std::max(a.x1, b.x + b.w), std::max(a.y1, b.y + b.h)};
    }
    return a;
}

Area relativePicture(int variant) {
    VariantArt const* art = artOf(variant);
    if (!art || !art->slice) {
        return {0, 0, 0, 0};
    }
    Slice const& s = *art->slice;
    // Hotspot and trim are scaled together: hotspot -20, trim 4 and scale 0.5 put the left edge at
    // -8.
    float const x = (art->hotspot.x + static_cast<float>(s.trimX)) * art->scale;
    float const y = (art->hotspot.y + static_cast<float>(s.trimY)) * art->scale;
    return {x, y, x + static_cast<float>(s.width) * art->scale, y + static_cast<float>(s.height) * art->scale};
}

Area moved(Area a, float x, float y) { return {a.x0 + x, a.y0 + y, a.x1 + x, a.y1 + y}; }

} // namespace

bool overlaps(Area const& a, Area const& b, float slack) {
    // Each difference is the shared length on one axis, negative when the two lie apart. Spans 0
    // to 10 and 8 to 20 share 2; with no slack, rectangles that only touch do not overlap.
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > slack && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > slack;
}

namespace PieceShape {

bool isLinePiece(int variant) {
    using namespace Variants;
    return (variant >= WallHorizontal1 && variant <= WallCornerLowerRight) ||
           (variant >= SheepPenHorizontal && variant <= SheepPenGateOpenRight);
}

bool isVerticalPiece(int variant) {
    using namespace Variants;
    return variant == WallVerticalTop || variant == WallVerticalBottom || variant == WallVertical ||
           variant == SheepPenVertical;
}

bool isRunPiece(int variant) {
    using namespace Variants;
    return variant == WallHorizontal1 || variant == WallHorizontal2 || variant == WallVertical ||
           variant == SheepPenHorizontal || variant == SheepPenVertical;
}

bool isWall(int variant) { return variant >= Variants::WallHorizontal1 && variant <= Variants::WallCornerLowerRight; }

bool isCorner(int variant) {
    return variant >= Variants::WallCornerUpperLeft && variant <= Variants::WallCornerLowerRight;
}

bool isTree(int variant) { return variant >= Variants::Tree1 && variant <= Variants::Tree6; }

std::vector<Area> boxes(int variant, float x, float y) {
    std::vector<Area> found;
    if (VariantArt const* art = artOf(variant)) {
        for (int i = 0; i < art->boxCount; ++i) {
            Box const& b = Variants::boxes[art->firstBox + i];
            found.push_back({x + b.x, y + b.y, x + b.x + b.w, y + b.y + b.h});
        }
    }
    return found;
}

Area footprint(int variant, float x, float y) { return moved(relativeFootprint(variant), x, y); }

Area picture(int variant, float x, float y) { return moved(relativePicture(variant), x, y); }

Area crown(int variant, float x, float y) {
    if (!isTree(variant)) {
        return {x, y, x, y};
    }
    Area a = picture(variant, x, y);
    // The smaller value wins, so a picture that ends above the bottom of the boxes is not
    // stretched down to it.
    a.y1 = std::min(a.y1, footprint(variant, x, y).y1);
    return a;
}

std::pair<float, float> span(int variant) {
    for (LineEnds const& ends : Variants::lineEnds) {
        if (ends.variant == variant) {
            return {ends.from, ends.to};
        }
    }
    // Without listed ends, the span is where boxes and picture coincide: boxes 0 to 40 and a
    // picture from 5 to 50 give 5 to 40.
    Area const boxes = relativeFootprint(variant);
    Area const drawn = relativePicture(variant);
    if (isVerticalPiece(variant)) {
        return {std::max(boxes.y0, drawn.y0), std::min(boxes.y1, drawn.y1)};
    }
    return {std::max(boxes.x0, drawn.x0), std::min(boxes.x1, drawn.x1)};
}

float lineOf(int variant, float x, float y) {
    Area const a = footprint(variant, x, y);
    return isVerticalPiece(variant) ? (a.x0 + a.x1) / 2 : a.y0;
}

} // namespace PieceShape
