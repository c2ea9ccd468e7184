// The headquarters apron as its pictures lay it: runway-line decals whose
// dashes join into straight lines, on airfield tiles that repeat at the step
// the stage lays them at.
#include "game/data/Slices.h"
#include "game/levels/LevelRegistry.h"
#include "game/render/Variants.h"
#include "tests/drawing/AtlasPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The stage "hq.xml" in the registry.
constexpr unsigned StageIndex = 57;
constexpr Variant AirfieldLine = 189;

AtlasPixels const& art() {
    static AtlasPixels const pixels;
    return pixels;
}

// A picture's solid pixels as a stroke: their middle and the direction they
// run along, in picture units from the anchor.
struct Stroke {
    double x = 0, y = 0, dx = 0, dy = 0;
};

Stroke strokeOf(Slice const& slice, Vector2 hot) {
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int j = 0; j < slice.height; ++j)
        for (int i = 0; i < slice.width; ++i) {
            if (art().at(slice, i, j)[3] < 128)
                continue;
            double x = hot.x + slice.trimX + i + 0.5, y = hot.y + slice.trimY + j + 0.5;
            n += 1;
            sx += x;
            sy += y;
            sxx += x * x;
            syy += y * y;
            sxy += x * y;
        }
    Stroke s;
    if (n == 0)
        return s;
    s.x = sx / n;
    s.y = sy / n;
    double cxx = sxx / n - s.x * s.x, cyy = syy / n - s.y * s.y, cxy = sxy / n - s.x * s.y;
    double angle = 0.5 * std::atan2(2 * cxy, cxx - cyy);
    s.dx = std::cos(angle);
    s.dy = std::sin(angle);
    return s;
}

}

TEST(ApronArt, RunwayDashesOfOneLineFallOnOneStraightLine) {
    ASSERT_TRUE(art().decoded());
    Slice const* line = variantSlice(AirfieldLine);
    ASSERT_NE(line, nullptr);
    float const scale = variantScale(AirfieldLine);
    Stroke dash = strokeOf(*line, variantHotspot(AirfieldLine));
    std::vector<Vector2> decals;
    for (LevelData::Object const& o : getLevelData(StageIndex).objects)
        if (o.cls == Class::Decal && o.variant == AirfieldLine)
            decals.push_back(o.position);
    ASSERT_EQ(decals.size(), 16u);
    // The stage lists each line's decals one after another, a dash's length
    // or two apart; the next line starts far away.
    int joins = 0;
    for (size_t i = 0; i + 1 < decals.size(); ++i) {
        Vector2 step = decals[i + 1] - decals[i];
        if (std::hypot(step.x, step.y) > 250)
            continue;
        SCOPED_TRACE(testing::Message() << "decal " << i << " to " << i + 1);
        ++joins;
        // How far the next dash's middle lies beside the line this dash runs along.
        double aside = std::abs(step.x * dash.dy - step.y * dash.dx) / scale;
        EXPECT_LT(aside, 4.0) << "the dashes make a staircase";
    }
    EXPECT_EQ(joins, 13);
}

TEST(ApronArt, AirfieldTilesRepeatAtTheStepTheStageLaysThem) {
    ASSERT_TRUE(art().decoded());
    LevelData const& stage = getLevelData(StageIndex);
    int const stepX = int(stage.tileWidth), stepY = int(stage.tileHeight);
    ASSERT_LT(stepX, 256);
    ASSERT_LT(stepY, 256);
    for (Slice const* tile : {&Slices::tileset::airfield01, &Slices::tileset::airfield02}) {
        SCOPED_TRACE(Slices::names[tile - Slices::table]);
        ASSERT_EQ(tile->width, 256);
        ASSERT_EQ(tile->height, 256);
        // Each tile is laid over the overflow of the one before it: what shows
        // at its left and top edges must carry on from where that one ends.
        auto same = [&](int x0, int y0, int x1, int y1) {
            std::array<uint8_t, 4> a = art().at(*tile, x0, y0), b = art().at(*tile, x1, y1);
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[c]) - int(b[c])) > 2)
                    return false;
            return true;
        };
        int seams = 0, paint = 0;
        for (int k = 0; k < 256; ++k)
            for (int e = 0; e < 6; ++e) {
                seams += !same(e, k, e + stepX, k);
                seams += !same(k, e, k, e + stepY);
            }
        // Nor do the tiles carry paint of their own across the runway lines.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                std::array<uint8_t, 4> p = art().at(*tile, x, y);
                paint += p[0] > 200 && p[1] > 200 && p[2] > 200;
            }
        EXPECT_EQ(seams, 0);
        EXPECT_EQ(paint, 0);
    }
}
