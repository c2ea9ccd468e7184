// The generator's atlas refuses art it would cut off, tested on tiny pictures.
#include "tools/assetgen/Atlas.h"

#include <gtest/gtest.h>

#include <vector>

// The trim set below covers columns and rows 2 to 5, so a pixel at x 3 lies inside and one at x 6
// is the first past it. The picture's edges are rows and columns 0 and 7. The pixel at (1, 6) is
// also outside the trim, yet builds, because the trim binds only when fixedTrim is set.
TEST(Atlas, RefusesArtPastItsFixedTrimOrAtAnEdgeItMustKeepClearOf) {
    struct Case {
        char const* what;
        bool fixedTrim, clearOfEdges;
        int x, y; // the one opaque pixel of an 8 x 8 picture
        bool built;
    } const cases[] = {
        {"inside a fixed trim", true, false, 3, 3, true}, {"past a fixed trim", true, false, 6, 3, false},
        {"clear of the edges", false, true, 1, 6, true},  {"on the bottom edge", false, true, 3, 7, false},
        {"on the left edge", false, true, 0, 3, false},   {"on an edge that may be drawn to", false, false, 3, 7, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        Frame frame;
        frame.name = "test::frame";
        frame.width = frame.height = 8;
        frame.fixedTrim = c.fixedTrim;
        frame.trimX = frame.trimY = 2;
        frame.trimW = frame.trimH = 4;
        frame.clearOfEdges = c.clearOfEdges;
        Picture picture(8, 8);
        // Byte 3 of a pixel is its alpha, the only channel the test sets.
        picture.at(c.x, c.y)[3] = 255;
        Atlas atlas;
        EXPECT_EQ(buildAtlas({frame}, {picture}, 64, 1, atlas), c.built);
    }
}
