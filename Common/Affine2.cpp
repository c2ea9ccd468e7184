/*
 * Composes 2D transforms by multiplying on the right: translate, scale and inv change the object
 * itself, while translated, scaled and rotatedRad work on a copy and leave it alone.
 */
#include "Common/Affine2.h"

#include <cassert>
#include <cmath>

// The offset passes through the linear part first, so under a scale of 2 translate(3, 0) adds 6 to
// tx.
void Affine2::translate(float x, float y) {
    tx += a * x + b * y;
    ty += c * x + d * y;
}

Affine2 Affine2::translated(float x, float y) const {
    Affine2 m = *this;
    m.translate(x, y);
    return m;
}

void Affine2::scale(float s) { scale(s, s); }

void Affine2::scale(float sx, float sy) {
    a *= sx;
    b *= sy;
    c *= sx;
    d *= sy;
}

Affine2 Affine2::scaled(float s) const {
    Affine2 m = *this;
    m.scale(s);
    return m;
}

Affine2 Affine2::scaled(float sx, float sy) const {
    Affine2 m = *this;
    m.scale(sx, sy);
    return m;
}

Affine2 Affine2::rotatedRad(float angle) const {
    // Most sprites are unrotated: skip the trigonometry.
    if (angle == 0)
        return *this;
    float const cs = std::cos(angle);
    float const sn = std::sin(angle);
    Affine2 m = *this;
    m.a = a * cs + b * sn;
    m.b = -a * sn + b * cs;
    m.c = c * cs + d * sn;
    m.d = -c * sn + d * cs;
    return m;
}

void Affine2::inv() {
    float const det = a * d - c * b;
    assert(det != 0 && "Can't invert a singular affine matrix");
    float const k = 1 / det;
    // The copy keeps the old entries: the lines below still need b, tx and others after they have
    // been overwritten.
    Affine2 const m = *this;
    a = m.d * k;
    b = -m.b * k;
    tx = (m.b * m.ty - m.tx * m.d) * k;
    c = -m.c * k;
    d = m.a * k;
    ty = (m.c * m.tx - m.ty * m.a) * k;
}
