#pragma once

// Lays the fences, gates and walls of a level's scenery groups along the
// lines the groups give: straight pieces end to end, each meeting the next
// where their pictures meet, and gates, corners and wall ends at spots of
// their line, with the straight pieces of that line running up to them. No
// piece stands on water or across it, in a keep-clear zone, on another
// obstacle, over the crown of a tree behind it, or beside a piece of another
// line of its own direction. Pieces beyond what the lines hold go onto the
// pieces already there. Deterministic: fixed sequences only.
//
// It places only what lies on lines; the scenery placement spreads the rest.

#include "tools/levelimport/KeepClear.h"
#include "tools/levelimport/PieceShape.h"
#include "tools/levelimport/SourceLevel.h"

#include <array>
#include <utility>
#include <vector>

class FenceLines {
public:
    using Position = std::pair<float, float>;

    FenceLines(SourceLevel const& level, KeepClear const& keepClear);

    // A piece that stands where it stands: a listed object or a piece with
    // an exact position. Line pieces join the lines, other solid things are
    // obstacles.
    void add(Class cls, int variant, float x, float y);
    // The places of up to `pieces` pieces of a line group along its lines,
    // taken as placed; fewer (none for a group without lines) where the
    // lines take no more.
    std::vector<Position> place(DecorGroup const& group, int pieces);
    // Whether other scenery may stand at the point: off every line piece's
    // boxes and, for a tree, with no line piece drawn over its crown.
    bool allows(int variant, float x, float y) const;

private:
    struct Piece {
        int variant;
        float x, y;
    };

    SourceLevel const& level;
    KeepClear const& keepClear;
    // Deterministic order: as placed.
    std::vector<Piece> pieces;
    std::vector<Piece> obstacles;

    std::vector<Position> placeRuns(DecorGroup const& group, int pieces);
    std::vector<Position> placeSpots(DecorGroup const& group, int pieces);
    std::vector<std::array<float, 4>> linesOf(DecorGroup const& group) const;
    std::vector<Position> slotsAlong(DecorGroup const& group, std::array<float, 4> const& line) const;
    bool fits(int variant, float x, float y, bool alone) const;
    bool onSameLine(Piece const& piece, int variant, float x, float y) const;
    Position snapped(DecorGroup const& group, float x, float y) const;
};
