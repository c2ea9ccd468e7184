#pragma once

#include <cstdint>

// What a shooter gives every projectile it fires: how hard, how far and how
// fast, and whether it flies its whole range whatever the aim point.
struct ProjectileProperties {
    static constexpr uint8_t FullRange = 1;

    float damage = 0;
    float range = 0;
    float speed = 0;
    uint8_t flags = 0;

    bool fullRange() const { return (flags & FullRange) != 0; }
};
