/*
 * Float pair arithmetic, usable in constant expressions. Multiplying or dividing two vectors works
 * component by component, so a scalar product has to be asked for through dot. Nothing checks a
 * divisor: at run time a zero component gives infinity or NaN.
 */
#pragma once

// A point or direction in world units (pixels of the virtual screen at zoom 1),
// or a size in pixels. Plain value, single precision.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Exact comparison of both floats, without a tolerance: a NaN component makes a vector unequal
    // even to itself.
    constexpr bool operator==(Vector2 const&) const = default;

    constexpr float dot(Vector2 o) const { return x * o.x + y * o.y; }
    // Saves the square root when lengths are only compared; the limit must then be squared too:
    // (3, 4) gives 25, not 5.
    constexpr float lengthSquared() const { return x * x + y * y; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return {s * v.x, s * v.y}; }
