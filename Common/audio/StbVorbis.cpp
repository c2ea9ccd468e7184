// The one translation unit that compiles the Vorbis decoder. Optimised even
// in debug builds: start-up and the bank tests decode minutes of sound.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("O2")
#endif
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
// The decoder asserts on some damaged streams instead of failing; a damaged
// bank must reach the data-file message, so its checks are off here.
#ifndef NDEBUG
#define NDEBUG
#endif
#include <stb/stb_vorbis.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
