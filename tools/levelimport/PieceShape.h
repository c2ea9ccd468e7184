#pragma once

// What a scenery piece covers where it stands, read from the variant table
// the asset generator writes: its collision boxes, its drawn picture, the
// stretch of a fence line it fills and the crown of a tree. Lookups only; it
// knows nothing of a level.

#include <utility>
#include <vector>

struct Area {
    float x0, y0, x1, y1;
};

// True when the two overlap by more than `slack` across and down.
bool overlaps(Area const& a, Area const& b, float slack = 0.0f);

namespace PieceShape {

// Fences, gates and walls, which stand in lines rather than scattered.
bool isLinePiece(int variant);
// Line pieces that run down a column rather than along a row.
bool isVerticalPiece(int variant);
// Straight fence and wall pieces, laid end to end; the other line pieces
// (gates, corners, wall ends) stand at one spot of a line.
bool isRunPiece(int variant);
// Stone wall pieces, the line pieces that are not fences or gates.
bool isWall(int variant);
// Wall corners, which join a row to a column and so lie on both.
bool isCorner(int variant);
bool isTree(int variant);

// The piece's collision boxes where it stands.
std::vector<Area> boxes(int variant, float x, float y);
// The union of its boxes; a point where it has none.
Area footprint(int variant, float x, float y);
// The rectangle its picture is drawn in.
Area picture(int variant, float x, float y);
// What stands up from the ground behind a tree's foot: its picture above
// the bottom of its boxes. Empty for anything else.
Area crown(int variant, float x, float y);

// From where to where, relative to its position, a line piece fills its row
// (x) or column (y), so that pieces laid end to end meet where their pictures
// do: a fence or gate piece's own ends, as its picture is drawn to them; for
// a wall, the part of its picture that its boxes cover.
std::pair<float, float> span(int variant);
// The line a piece stands on: the top of its boxes for a row (pieces of one
// row line up at the top whatever their height), their middle for a column.
float lineOf(int variant, float x, float y);

} // namespace PieceShape
