#include "tests/levels/DrawnFence.h"
#include "tools/levelimport/PieceShape.h"

#include <gtest/gtest.h>

// The fence and gate pictures against the lengths the scenery placement lays
// them by, and against each other where they stand in one row.

namespace {

struct Piece {
    char const* what;
    Variant variant;
    bool column;
};

Piece const pieces[] = {
    {"fence", Variants::SheepPenHorizontal, false},         {"fence down a column", Variants::SheepPenVertical, true},
    {"open gate", Variants::SheepPenGateOpen, false},       {"closed gate", Variants::SheepPenGateClosed, false},
    {"small gate", Variants::SheepPenGateOpenRight, false},
};

// A post and its outline: a row's rails run on into the next piece's post.
constexpr float PostWidth = 8.0f;

float topOfBoxes(Variant v) {
    float top = 1e9f;
    for (Box const& b : variantBoxes(v)) {
        top = std::min(top, b.y);
    }
    return top;
}

} // namespace

// Pieces the placement lays end to end meet where their pictures do: a row
// piece starts at its post and its rails end on the next piece's post, a
// column runs from its north post's foot to its south post's.
TEST(FencePictures, ThePlacementLaysEachPieceAsLongAsItIsDrawn) {
    DrawnFence const drawn;
    ASSERT_TRUE(drawn.decoded());
    for (Piece const& p : pieces) {
        SCOPED_TRACE(p.what);
        auto const [from, to] = PieceShape::span(p.variant);
        DrawnReach const reach = drawn.reach(p.variant, p.column);
        EXPECT_NEAR(reach.from, from, 1.5f);
        if (p.column) {
            EXPECT_NEAR(reach.to, to, 1.5f);
        } else {
            EXPECT_GE(reach.to, to);
            EXPECT_LE(reach.to, to + PostWidth);
        }
    }
}

// The levels line the pieces of a row up at the tops of their boxes; there
// a gate's boards and the rails of every piece span the fence's rails.
TEST(FencePictures, GatesHangTheirBoardsAtTheFencesRailHeight) {
    DrawnFence const drawn;
    ASSERT_TRUE(drawn.decoded());
    auto const rails = [&drawn](Variant v) {
        // A little way past the piece's first post, above the ground
        // before its foot.
        float const from = PieceShape::span(v).first, top = topOfBoxes(v);
        SolidBounds const b = drawn.solid(v, from + 10, from + 14, top + 24);
        return std::pair{b.y0 - top, b.y1 - top};
    };
    auto const [fenceTop, fenceBottom] = rails(Variants::SheepPenHorizontal);
    for (Piece const& p : pieces) {
        if (p.column) {
            continue;
        }
        SCOPED_TRACE(p.what);
        auto const [top, bottom] = rails(p.variant);
        EXPECT_NEAR(top, fenceTop, 2.0f);
        EXPECT_NEAR(bottom, fenceBottom, 2.0f);
    }
}
