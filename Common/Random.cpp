/*
 * Two xorshift generators with fixed seeds, so equal sequences of calls after a restart give equal
 * numbers. Their state is shared by the whole program and has no locking.
 */
#include "Common/Random.h"

namespace {

struct State96 {
    uint32_t x = 123456789, y = 362436069, z = 521288629;
};

struct State128 {
    uint32_t x = 123456789, y = 362436069, z = 521288629, w = 393894966;
};

State96 state96;
State128 state128;
uint64_t draws128 = 0;

}

namespace Random {

uint32_t xorshift96() {
    State96& s = state96;
    uint32_t t = s.x ^ (s.x << 16);
    t ^= t >> 5;
    t ^= t << 1;
    s.x = s.y;
    s.y = s.z;
    // x and y have already moved up, so these are the old y and z.
    s.z = t ^ s.x ^ s.y;
    return s.z;
}

uint32_t xorshift128() {
    ++draws128;
    State128& s = state128;
    uint32_t const t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

uint64_t xorshift128Draws() { return draws128; }

void restart() {
    state96 = State96();
    state128 = State128();
    draws128 = 0;
}

}

// Both ends are included: a draw of 4294967295 gives exactly 1, so code that scales this to an
// index must allow for it.
float randomFraction() { return float(double(Random::xorshift128()) / 4294967295.0); }
