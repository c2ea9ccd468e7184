#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "game/world/Box.h"

// The facts of each ground tile: which ground its shape code lays where, and
// which water and land boxes stand for its art in the collision map. The one
// copy of them: the generator paints the tile art from the shapes, and the
// game answers ground queries from the shapes and lays the water bodies from
// the boxes. Pictures are not here: the generator names them by kind and
// number, and the game points at the slices it wrote.
namespace TileShapes {

enum class Ground : uint8_t { Water, Grass, Path, Sand, Snow, Airfield };

// What a shape's rule measures at a point (u to the right, v downward, both
// 0..1 across the tile): nothing, a coordinate, a coordinate from the far
// edge, or the distance from a centre.
enum class Measure : uint8_t { None, U, V, FarU, FarV, Distance };

struct Rule {
    Measure measure = Measure::None;
    double cx = 0, cy = 0; // the centre of a distance
    // A band holds low <= m <= high (its bounds included); any other rule
    // holds m < high.
    bool band = false;
    double low = 0, high = 0;
    Ground inside = Ground::Water;
    Ground outside = Ground::Water;
};

inline constexpr Rule strip(Measure m) { return {m, 0, 0, false, 0, 0.25, Ground::Grass, Ground::Water}; }
inline constexpr Rule disc(double cx, double cy, double r, Ground inside, Ground outside) {
    return {Measure::Distance, cx, cy, false, 0, r, inside, outside};
}
inline constexpr Rule pathBand(Measure m, double cx = 0, double cy = 0) {
    return {m, cx, cy, true, 0.18, 0.82, Ground::Path, Ground::Grass};
}
inline constexpr Rule plain(Ground g) { return {Measure::None, 0, 0, false, 0, 0, g, g}; }

// By shape code; every code past the end is water, like 0.
inline constexpr Rule rules[] = {
    plain(Ground::Water),
    plain(Ground::Grass),
    // Grass along one edge, a quarter of the tile wide.
    strip(Measure::U),
    strip(Measure::FarU),
    strip(Measure::V),
    strip(Measure::FarV),
    // An islet.
    disc(0.41, 0.45, 0.2, Ground::Grass, Ground::Water),
    // Water in a wide quarter circle around one corner.
    disc(1, 1, 0.75, Ground::Water, Ground::Grass),
    disc(0, 1, 0.75, Ground::Water, Ground::Grass),
    disc(1, 0, 0.75, Ground::Water, Ground::Grass),
    disc(0, 0, 0.75, Ground::Water, Ground::Grass),
    // Grass in a small quarter circle around one corner.
    disc(0, 0, 0.25, Ground::Grass, Ground::Water),
    disc(1, 0, 0.25, Ground::Grass, Ground::Water),
    disc(0, 1, 0.25, Ground::Grass, Ground::Water),
    disc(1, 1, 0.25, Ground::Grass, Ground::Water),
    // Paths straight across and bending round one corner.
    pathBand(Measure::U),
    pathBand(Measure::V),
    pathBand(Measure::Distance, 0, 0),
    pathBand(Measure::Distance, 1, 0),
    pathBand(Measure::Distance, 1, 1),
    pathBand(Measure::Distance, 0, 1),
    plain(Ground::Sand),
    plain(Ground::Snow),
    plain(Ground::Airfield),
};
inline constexpr int shapeCount = int(std::size(rules));

// The ground of shape `shape` at (u, v). The game asks in float and the
// generator in double; each keeps its own precision.
template <class T>
Ground groundAt(int shape, T u, T v) {
    if (shape < 0 || shape >= shapeCount)
        return Ground::Water;
    Rule const& r = rules[shape];
    T m = 0;
    switch (r.measure) {
    case Measure::None:
        return r.inside;
    case Measure::U:
        m = u;
        break;
    case Measure::V:
        m = v;
        break;
    case Measure::FarU:
        m = 1 - u;
        break;
    case Measure::FarV:
        m = 1 - v;
        break;
    case Measure::Distance: {
        T du = u - T(r.cx), dv = v - T(r.cy);
        m = std::sqrt(du * du + dv * dv);
        break;
    }
    }
    bool in = r.band ? m >= T(r.low) && m <= T(r.high) : m < T(r.high);
    return in ? r.inside : r.outside;
}

// Water and land boxes in tile-local world units (0 to 256 across a tile):
// deep water inside, a shallow rim, land outside.
inline constexpr Box wholeTile[] = {{0, 0, 256, 256}};

inline constexpr Box water01Deep[] = {{0, 0, 128, 96}, {0, 96, 96, 48}};
inline constexpr Box water01Shallow[] = {{128, 0, 64, 80},  {128, 80, 48, 16}, {96, 96, 64, 16},  {96, 112, 48, 32},
                                         {0, 144, 112, 32}, {0, 176, 32, 16},  {112, 144, 16, 16}};
inline constexpr Box water01Land[] = {{192, 0, 64, 80},    {176, 80, 80, 16},   {160, 96, 96, 16},  {144, 112, 112, 32},
                                      {128, 144, 128, 16}, {112, 160, 144, 16}, {32, 176, 224, 16}, {0, 192, 256, 64}};

inline constexpr Box water02Deep[] = {{112, 0, 144, 80}, {144, 80, 112, 48}};
inline constexpr Box water02Shallow[] = {{64, 0, 48, 80},    {112, 80, 32, 64},  {80, 80, 32, 32}, {144, 128, 112, 32},
                                         {192, 160, 64, 32}, {160, 160, 32, 16}, {96, 112, 16, 16}};
inline constexpr Box water02Land[] = {{0, 0, 64, 80},    {0, 112, 96, 32},  {0, 80, 80, 32},   {0, 144, 144, 16},
                                      {0, 160, 160, 16}, {0, 176, 192, 16}, {0, 192, 256, 64}, {96, 128, 16, 16}};

inline constexpr Box water03Deep[] = {{0, 0, 256, 128}};
inline constexpr Box water03Shallow[] = {{0, 128, 256, 64}};
inline constexpr Box water03Land[] = {{0, 192, 256, 64}};

inline constexpr Box water05Deep[] = {{0, 128, 64, 128}, {64, 160, 64, 96}};
inline constexpr Box water05Shallow[] = {{0, 64, 64, 64},     {64, 80, 32, 80},    {96, 96, 32, 64},
                                         {128, 112, 32, 144}, {160, 128, 16, 128}, {176, 208, 16, 48}};
inline constexpr Box water05Land[] = {{0, 0, 256, 64},    {64, 64, 192, 16},  {96, 80, 160, 16}, {128, 96, 128, 16},
                                      {160, 112, 96, 16}, {176, 128, 80, 80}, {192, 208, 64, 48}};

inline constexpr Box water06Deep[] = {{144, 128, 112, 128}, {112, 144, 32, 112}};
inline constexpr Box water06Shallow[] = {{144, 64, 112, 64}, {112, 96, 32, 48}, {48, 176, 64, 80}, {80, 128, 32, 48},
                                         {64, 160, 16, 16},  {96, 112, 16, 16}, {128, 80, 16, 16}};
inline constexpr Box water06Land[] = {{0, 0, 256, 64},  {0, 64, 144, 16}, {0, 80, 128, 16}, {0, 96, 112, 16},
                                      {0, 112, 96, 16}, {0, 128, 80, 32}, {0, 160, 64, 16}, {0, 176, 48, 80}};

inline constexpr Box water07Deep[] = {{0, 112, 256, 144}};
inline constexpr Box water07Shallow[] = {{0, 64, 256, 48}};
inline constexpr Box water07Land[] = {{0, 0, 256, 64}};

inline constexpr Box water09Deep[] = {{0, 0, 144, 256}};
inline constexpr Box water09Shallow[] = {{144, 0, 48, 256}};
inline constexpr Box water09Land[] = {{192, 0, 64, 256}};

inline constexpr Box water10Deep[] = {{112, 0, 144, 256}};
inline constexpr Box water10Shallow[] = {{64, 0, 48, 256}};
inline constexpr Box water10Land[] = {{0, 0, 64, 256}};

inline constexpr Box water11Deep[] = {{208, 112, 48, 144}, {208, 0, 48, 112}, {0, 224, 176, 32}};
inline constexpr Box water11Shallow[] = {{0, 0, 208, 32},  {128, 32, 80, 32},  {176, 64, 32, 192}, {0, 32, 128, 16},
                                         {0, 48, 48, 176}, {48, 176, 128, 48}, {48, 144, 32, 32}};
inline constexpr Box water11Land[] = {{48, 48, 80, 16}, {48, 64, 128, 80}, {80, 144, 96, 32}};

inline constexpr Box water13Deep[] = {{0, -16, 128, 272}, {128, 128, 128, 128}, {128, 80, 48, 48}};
inline constexpr Box water13Shallow[] = {{128, 0, 64, 80}, {176, 80, 80, 48}, {192, 48, 16, 32}, {208, 64, 48, 16}};
inline constexpr Box water13Land[] = {{192, 0, 64, 48}, {208, 48, 48, 16}};

inline constexpr Box water14Deep[] = {{128, 0, 128, 256}, {0, 128, 128, 128}, {96, 96, 32, 32}};
inline constexpr Box water14Shallow[] = {{64, 0, 64, 96}, {0, 64, 64, 64}, {64, 96, 32, 32}, {48, 48, 16, 16}};
inline constexpr Box water14Land[] = {{0, 0, 64, 48}, {0, 48, 48, 16}};

inline constexpr Box water15Deep[] = {{0, 0, 144, 256}, {144, 0, 112, 144}, {144, 144, 32, 32}};
inline constexpr Box water15Shallow[] = {
    {144, 176, 48, 80}, {176, 144, 80, 32}, {192, 176, 64, 16}, {192, 192, 16, 16}};
inline constexpr Box water15Land[] = {{208, 192, 48, 16}, {192, 208, 64, 48}};

inline constexpr Box water16Deep[] = {{0, 0, 256, 112}, {128, 112, 128, 144}, {96, 112, 32, 32}};
inline constexpr Box water16Shallow[] = {{0, 112, 96, 32}, {64, 144, 64, 112}, {0, 144, 64, 48}, {48, 192, 16, 16}};
inline constexpr Box water16Land[] = {{0, 192, 48, 16}, {0, 208, 64, 48}};

struct Tile {
    uint8_t shape = 0;
    std::span<Box const> deep, shallow, land;
};

inline constexpr Tile land(uint8_t shape) { return {shape, {}, {}, wholeTile}; }
// A tile that lays no bodies at all.
inline constexpr Tile bare(uint8_t shape) { return {shape, {}, {}, {}}; }

// By tile id: green 0 to 15, water 16 to 31, sand 32 to 47, snow 48 to 59,
// airfield 60 and 61. Water tiles 19 and 23 and sand tiles 38 and 39 lay no
// bodies; nor does the airfield.
inline constexpr Tile tiles[] = {
    land(1),
    land(1),
    land(19),
    land(20),
    land(1),
    land(1),
    land(18),
    land(17),
    land(16),
    land(15),
    land(16),
    land(15),
    land(16),
    land(15),
    land(16),
    land(15),
    {10, water01Deep, water01Shallow, water01Land},
    {9, water02Deep, water02Shallow, water02Land},
    {5, water03Deep, water03Shallow, water03Land},
    bare(13),
    {8, water05Deep, water05Shallow, water05Land},
    {7, water06Deep, water06Shallow, water06Land},
    {4, water07Deep, water07Shallow, water07Land},
    bare(11),
    {3, water09Deep, water09Shallow, water09Land},
    {2, water10Deep, water10Shallow, water10Land},
    {6, water11Deep, water11Shallow, water11Land},
    {0, wholeTile, {}, {}},
    {12, water13Deep, water13Shallow, water13Land},
    {11, water14Deep, water14Shallow, water14Land},
    {14, water15Deep, water15Shallow, water15Land},
    {13, water16Deep, water16Shallow, water16Land},
    land(21),
    land(21),
    land(21),
    land(21),
    land(21),
    land(21),
    bare(21),
    bare(21),
    land(21),
    land(21),
    land(21),
    land(21),
    land(21),
    land(21),
    land(21),
    land(21),
    land(22),
    land(22),
    land(22),
    land(22),
    land(22),
    land(22),
    land(22),
    land(22),
    land(22),
    land(22),
    land(22),
    land(22),
    bare(23),
    bare(23),
};
inline constexpr int tileCount = int(std::size(tiles));

} // namespace TileShapes
