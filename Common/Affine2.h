#pragma once

#include "Common/Vector2.h"

// A 2D affine transform: the matrix [[a, b, tx], [c, d, ty], [0, 0, 1]].
// Modifying operations multiply on the right, so a chain of calls reads from
// the outermost frame inwards (translate to p, then scale, scales about p).
struct Affine2 {
    float a = 1, b = 0, tx = 0;
    float c = 0, d = 1, ty = 0;

    constexpr Affine2() = default;
    constexpr Affine2(float a, float b, float tx, float c, float d, float ty)
        : a(a),
          b(b),
          tx(tx),
          c(c),
          d(d),
          ty(ty) {}

    void translate(float x, float y);
    void translate(Vector2 const& v) { translate(v.x, v.y); }
    Affine2 translated(float x, float y) const;
    Affine2 translated(Vector2 const& v) const { return translated(v.x, v.y); }

    void scale(float s);
    void scale(float sx, float sy);
    Affine2 scaled(float s) const;
    Affine2 scaled(float sx, float sy) const;

    Affine2 rotatedRad(float angle) const;

    // Asserts on a singular matrix: callers only invert views of non-zero scale.
    void inv();

    Vector2 getTranslation() const { return {tx, ty}; }
    // The axis scales; meaningful for an unrotated transform only.
    Vector2 getScale() const { return {a, d}; }
    Vector2 apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }

    bool operator==(Affine2 const&) const = default;
};
