/*
 * Checks the 2D affine transform by mapping points through matrices and comparing the results. In
 * a chain of calls, the one made last acts on the point first.
 */
#include "Common/Affine2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct MapCase {
    char const* name;
    Affine2 m;
    Vector2 in;
    Vector2 out;
};

// The scale reaches the point before the move does: (1, 1) becomes (2, 2), then (5, 6). The other
// order would give (8, 10).
Affine2 translatedThenScaled() {
    Affine2 m;
    m.translate(3, 4);
    m.scale(2);
    return m;
}

Affine2 scaledNonUniform() {
    Affine2 m;
    m.scale(2, 3);
    return m;
}

// Takes a copy, because inv() changes the matrix it is called on.
Affine2 inverted(Affine2 m) {
    m.inv();
    return m;
}

}

TEST(Affine2, MapsPointsThroughChainsThatMultiplyOnTheRight) {
    // The six numbers are two rows with the translation last, so Affine2(2, 0, 10, 0, 2, 0) takes
    // (1, 0) to (12, 0).
    MapCase const cases[] = {
        {"identity", Affine2(), {7, -2}, {7, -2}},
        {"translate then scale scales about the translation", translatedThenScaled(), {1, 1}, {5, 6}},
        {"non-uniform scale", scaledNonUniform(), {1, 1}, {2, 3}},
        {"scaled copy", Affine2().translated(10, 0).scaled(2, 3), {1, 1}, {12, 3}},
        {"inverse", inverted(Affine2(2, 0, 10, 0, 2, 0)), {12, 0}, {1, 0}},
        {"inverse of a skew", inverted(Affine2(1, 2, 3, 4, 5, 6)), Affine2(1, 2, 3, 4, 5, 6).apply({7, 8}), {7, 8}},
    };
    for (MapCase const& c : cases) {
        Vector2 const got = c.m.apply(c.in);
        EXPECT_NEAR(got.x, c.out.x, 1e-4) << c.name;
        EXPECT_NEAR(got.y, c.out.y, 1e-4) << c.name;
    }
}

TEST(Affine2, RotationIsClockwiseOnScreenAndZeroIsAPlainCopy) {
    Vector2 const p = Affine2().rotatedRad(std::numbers::pi_v<float> / 2).apply({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);

    Affine2 const m(1.5f, 0.25f, 3, -0.5f, 2, 4);
    EXPECT_EQ(m.rotatedRad(0), m);
    // Rotation leaves the translation alone.
    EXPECT_EQ(m.rotatedRad(1.0f).getTranslation(), m.getTranslation());
}

TEST(Affine2, ReadsTranslationAndAxisScales) {
    Affine2 m;
    m.translate(5, 6);
    m.scale(2, 3);
    EXPECT_EQ(m.getTranslation(), Vector2(5, 6));
    EXPECT_EQ(m.getScale(), Vector2(2, 3));
}

#ifndef NDEBUG
TEST(Affine2DeathTest, InvertingASingularMatrixAsserts) {
    // The second row is twice the first, so the determinant is 1 * 4 - 2 * 2 = 0.
    Affine2 m(1, 2, 0, 2, 4, 0);
    EXPECT_DEATH(m.inv(), "Can't invert a singular affine matrix");
}
#endif
