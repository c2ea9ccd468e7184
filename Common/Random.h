#pragma once

#include <cstdint>

// The program's two random sources. Both start from fixed seeds and the game
// never reseeds them, so every run draws the same sequences; the order in
// which callers draw is part of the game's behaviour. Main thread only.
namespace Random {

// Every random choice of the simulation, effects and sound variants.
uint32_t xorshift128();

// How many numbers xorshift128 has given since the program started (or the
// last restart), so that a test can count what an operation draws.
uint64_t xorshift128Draws();

// Recruit names only, so that names do not shift when the simulation changes.
uint32_t xorshift96();

// Puts both generators back to their fixed seeds and the draw count to 0, as
// at start-up. The game never calls it; tests do before each test, so that
// each sees the sequences a fresh process sees, whatever ran before it.
void restart();

}

// The next number of xorshift128 over 4294967295, in single precision: a
// fraction in [0, 1]. Each call is one draw.
float randomFraction();
