#include "tools/levelimport/DecorPlacement.h"

#include "tools/levelimport/LevelGround.h"
#include "tools/levelimport/Shares.h"

#include "game/data/VariantTable.h"
#include "game/world/TileShapes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <set>

namespace {

// Least distance between two placed pieces, so that none hides another.
constexpr float PieceSpacing = 24.0f;

constexpr int EdgeSamples = 128;
constexpr int InsideSamples = 4096;

enum Extreme : unsigned { MinX = 1, MaxX = 2, MinY = 4, MaxY = 8 };

// By tile id, the share of its ground that its shape lays as water, sampled
// on a grid of points across the tile.
using WaterShares = std::array<double, TileShapes::tileCount>;

WaterShares measureWaterShares() {
    constexpr int Samples = 16;
    WaterShares shares{};
    for (int tile = 0; tile < TileShapes::tileCount; ++tile) {
        int const shape = TileShapes::tiles[tile].shape;
        int water = 0;
        for (int i = 0; i < Samples; ++i) {
            for (int j = 0; j < Samples; ++j) {
                double const u = (i + 0.5) / Samples;
                double const v = (j + 0.5) / Samples;
                water += TileShapes::groundAt(shape, u, v) == TileShapes::Ground::Water;
            }
        }
        shares[static_cast<std::size_t>(tile)] = static_cast<double>(water) / (Samples * Samples);
    }
    return shares;
}

double waterShare(int tile) {
    static WaterShares const shares = measureWaterShares();
    return tile >= 0 && tile < TileShapes::tileCount ? shares[static_cast<std::size_t>(tile)] : 0.0;
}

// Ground tiles that are mostly water: the shore pieces with a strip or a
// small corner of grass, the islet and open water, but not those with water
// in a wide corner only.
bool isWaterTile(int tile) { return waterShare(tile) > 0.5; }

// Wholly water: nothing but a floating piece stands there.
bool isOpenWater(int tile) { return waterShare(tile) == 1.0; }

// A saucer stands on a carpet decal that lies 50 to 66 units left of it and
// 97 to 118 units below it.
constexpr float CarpetLeft[2] = {50.0f, 66.0f};
constexpr float CarpetBelow[2] = {97.0f, 118.0f};

float halton(int index, int base) {
    float result = 0.0f;
    float fraction = 1.0f;
    while (index > 0) {
        fraction /= static_cast<float>(base);
        result += fraction * static_cast<float>(index % base);
        index /= base;
    }
    return result;
}

// Pieces sit on tenths of a unit, as the level listings give them, and
// never outside their area.
float snap(float value, float low, float high) { return std::clamp(std::round(value * 10.0f) / 10.0f, low, high); }

unsigned reached(float x, float y, float const* area) {
    unsigned bits = 0;
    if (x == area[0])
        bits |= MinX;
    if (x == area[2])
        bits |= MaxX;
    if (y == area[1])
        bits |= MinY;
    if (y == area[3])
        bits |= MaxY;
    return bits;
}

} // namespace

DecorPlacement::DecorPlacement(SourceLevel const& level) : level(level), keepClear(level), lines(level, keepClear) {}

void DecorPlacement::collectFreeIds(std::size_t needed) {
    std::set<std::uint32_t> used;
    std::uint32_t lowest = 0;
    for (SourceObject const& object : level.objects) {
        used.insert(object.id);
        lowest = lowest == 0 ? object.id : std::min(lowest, object.id);
    }
    // Gaps between listed ids first, then on past the last one.
    for (std::uint32_t id = lowest + 1; freeIds.size() < needed; ++id) {
        if (!used.count(id)) {
            freeIds.push_back(id);
        }
    }
}

// Other scenery also keeps off the fences and walls, and a tree stands
// where no line piece is drawn over its crown.
bool DecorPlacement::isClear(Point p, DecorGroup const& group) const {
    return keepClear.allows(p.x, p.y, group.cls) &&
           (group.cls == Class::Decal || lines.allows(group.variant, p.x, p.y));
}

bool DecorPlacement::isSpaced(Point p, float spacing) const {
    for (Point const& q : placed) {
        float const dx = p.x - q.x;
        float const dy = p.y - q.y;
        if (dx * dx + dy * dy < spacing * spacing) {
            return false;
        }
    }
    return true;
}

bool DecorPlacement::suitsGround(Point p, DecorGroup const& group) const {
    int const column = static_cast<int>(std::floor(p.x / static_cast<float>(level.tileWidth)));
    int const row = static_cast<int>(std::floor(p.y / static_cast<float>(level.tileHeight)));
    int tile = 0;
    if (column >= 0 && column < level.width && row >= 0 && row < level.height) {
        tile = level.tiles[static_cast<std::size_t>(row * level.width + column)];
    }
    if (group.cls == Class::FloatingObject) {
        return isWaterTile(tile);
    }
    return !isOpenWater(tile) && !isWaterAt(level, p.x, p.y);
}

bool DecorPlacement::placeOnEdge(DecorGroup const& group, unsigned& unmet, int remaining, Point& out) const {
    float const* a = group.area;
    float const spacing = PieceSpacing;
    auto const bitCount = [](unsigned bits) { return std::popcount(bits); };

    // A corner reaches two sides at once. On the wrong ground (a mud hole in
    // a lake) one is taken only where too few pieces are left to reach the
    // sides one by one; then the passes go from a corner on its ground, to
    // any corner, to crowding a piece already there, which is better than a
    // side given up. With two pieces left for four sides, the first two
    // passes take a corner only if its opposite corner is free as well (and
    // on its ground, in the first).
    const Point corners[4] = {{a[0], a[1]}, {a[2], a[1]}, {a[0], a[3]}, {a[2], a[3]}};
    bool const cornersNeeded = remaining < bitCount(unmet);
    int const passes = cornersNeeded ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        bool const ground = pass == 0;
        for (int c = 0; c < 4; ++c) {
            const Point p = corners[c];
            if (bitCount(reached(p.x, p.y, a) & unmet) < 2 || !isClear(p, group) ||
                (ground && !suitsGround(p, group)) || !isSpaced(p, pass < 3 ? spacing : 0.0f)) {
                continue;
            }
            const Point opposite = corners[3 - c];
            bool const pairNeeded = remaining == 2 && bitCount(unmet) == 4;
            if (pass < 2 && pairNeeded && (!isClear(opposite, group) || (ground && !suitsGround(opposite, group)))) {
                continue;
            }
            out = p;
            return true;
        }
    }

    for (unsigned extreme : {MinX, MaxX, MinY, MaxY}) {
        if (!(unmet & extreme)) {
            continue;
        }
        bool const alongY = extreme == MinX || extreme == MaxX;
        float const fixed = extreme == MinX ? a[0] : extreme == MaxX ? a[2] : extreme == MinY ? a[1] : a[3];
        float const from = alongY ? a[1] : a[0];
        float const to = alongY ? a[3] : a[2];
        // Crowding other pieces is better than leaving the area short, and
        // both are better than a piece on the wrong ground (a mud hole in a
        // lake), which is the last resort.
        for (bool const ground : {true, false}) {
            for (float wanted : {spacing, 0.0f}) {
                for (int i = 0; i <= EdgeSamples; ++i) {
                    float const t = i == 0 ? 0.0f : i == 1 ? 1.0f : halton(i - 1, 2);
                    float const along = snap(from + (to - from) * t, from, to);
                    const Point p = alongY ? Point{fixed, along} : Point{along, fixed};
                    if (isClear(p, group) && isSpaced(p, wanted) && (!ground || suitsGround(p, group))) {
                        out = p;
                        return true;
                    }
                }
            }
        }
        // No free place on this side: the area stays a little short there.
        unmet &= ~extreme;
    }
    return false;
}

bool DecorPlacement::placeInside(DecorGroup const& group, Point& out) const {
    float const* a = group.area;
    for (int pass = 0; pass < 3; ++pass) {
        bool const wantGround = pass == 0;
        float const spacing = pass < 2 ? PieceSpacing : 0.0f;
        for (int i = 1; i <= InsideSamples; ++i) {
            const Point p{snap(a[0] + (a[2] - a[0]) * halton(i, 2), a[0], a[2]),
                          snap(a[1] + (a[3] - a[1]) * halton(i, 3), a[1], a[3])};
            if (isClear(p, group) && isSpaced(p, spacing) && (!wantGround || suitsGround(p, group))) {
                out = p;
                return true;
            }
        }
    }
    return false;
}

// Spreads `pieces` over the group's lines: each line gets one piece, the
// rest go by length (largest remainder, earlier lines first on ties), and a
// line's pieces include both its ends.
std::vector<DecorPlacement::Point> DecorPlacement::lineSpots(DecorGroup const& group, int pieces) const {
    const std::size_t lineCount = group.lines.size();
    std::vector<float> length(lineCount, 0.0f);
    for (std::size_t j = 0; j < lineCount; ++j) {
        auto const& l = group.lines[j];
        length[j] = std::hypot(l[2] - l[0], l[3] - l[1]);
    }
    std::vector<int> const share = sharesOf(length, pieces, true);
    std::vector<Point> spots;
    for (std::size_t j = 0; j < lineCount; ++j) {
        auto const& l = group.lines[j];
        for (int i = 0; i < share[j]; ++i) {
            float const t = share[j] == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(share[j] - 1);
            spots.push_back({snap(l[0] + (l[2] - l[0]) * t, group.area[0], group.area[2]),
                             snap(l[1] + (l[3] - l[1]) * t, group.area[1], group.area[3])});
        }
    }
    return spots;
}

// Carpets of an area go under the saucers that have none yet, in stored
// order, each 58 left of and 107 below its saucer; then, for each side of
// the area, the carpet nearest that side moves onto it when its saucer's
// window allows, so that the carpets span the area as given.
std::vector<DecorPlacement::Point> DecorPlacement::carpetSpots(DecorGroup const& group, int pieces) const {
    auto const underSaucer = [](Point carpet, SourceObject const& saucer) {
        const float left = saucer.x - carpet.x;
        const float below = carpet.y - saucer.y;
        return left >= CarpetLeft[0] && left <= CarpetLeft[1] && below >= CarpetBelow[0] && below <= CarpetBelow[1];
    };
    std::vector<SourceObject const*> saucers;
    for (SourceObject const& saucer : level.objects) {
        if (saucer.cls != Class::Saucer) {
            continue;
        }
        bool covered = false;
        for (SourceObject const& decal : level.objects) {
            covered = covered || (decal.cls == Class::Decal && decal.variant == Variants::Carpet &&
                                  underSaucer({decal.x, decal.y}, saucer));
        }
        for (auto const& [x, y] : group.positions) {
            covered = covered || underSaucer({x, y}, saucer);
        }
        if (!covered && static_cast<int>(saucers.size()) < pieces) {
            saucers.push_back(&saucer);
        }
    }
    std::vector<Point> spots;
    for (SourceObject const* saucer : saucers) {
        spots.push_back({saucer->x - 58.0f, saucer->y + 107.0f});
    }
    float const* a = group.area;
    for (int side = 0; side < 4 && !spots.empty(); ++side) {
        bool const onX = side < 2;
        float const target = a[side == 0 ? 0 : side == 1 ? 2 : side == 2 ? 1 : 3];
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < spots.size(); ++i) {
            float const d = std::abs((onX ? spots[i].x : spots[i].y) - target);
            if (d < std::abs((onX ? spots[nearest].x : spots[nearest].y) - target)) {
                nearest = i;
            }
        }
        Point moved = spots[nearest];
        (onX ? moved.x : moved.y) = target;
        if (underSaucer(moved, *saucers[nearest])) {
            spots[nearest] = moved;
        }
    }
    for (Point& p : spots) {
        p = {snap(p.x, a[0], a[2]), snap(p.y, a[1], a[3])};
    }
    return spots;
}

// The spot itself when it is free, else the nearest free point on a small
// square spiral around it.
bool DecorPlacement::placeNearSpot(DecorGroup const& group, Point spot, Point& out) const {
    constexpr float Step = 8.0f;
    constexpr int Rings = 12;
    float const* a = group.area;
    for (int ring = 0; ring <= Rings; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) {
                    continue;
                }
                const Point p{snap(spot.x + static_cast<float>(dx) * Step, a[0], a[2]),
                              snap(spot.y + static_cast<float>(dy) * Step, a[1], a[3])};
                if (isClear(p, group)) {
                    out = p;
                    return true;
                }
            }
        }
    }
    return false;
}

std::vector<std::vector<DecorPlacement::Point>> DecorPlacement::placeLinePieces() {
    for (DecorGroup const& group : level.decor) {
        for (auto const& [x, y] : group.positions) {
            lines.add(group.cls, group.variant, x, y);
        }
    }
    std::vector<std::vector<Point>> found(level.decor.size());
    for (bool const runs : {false, true}) {
        for (std::size_t g = 0; g < level.decor.size(); ++g) {
            DecorGroup const& group = level.decor[g];
            if (group.cls != Class::Barrier || !PieceShape::isLinePiece(group.variant) ||
                PieceShape::isRunPiece(group.variant) != runs) {
                continue;
            }
            for (auto const& [x, y] : lines.place(group, group.count - static_cast<int>(group.positions.size()))) {
                found[g].push_back({x, y});
            }
        }
    }
    return found;
}

bool DecorPlacement::place(std::vector<SourceObject>& pieces, std::string& error) {
    std::size_t needed = 0;
    for (DecorGroup const& group : level.decor) {
        needed += static_cast<std::size_t>(group.count);
    }
    if (needed == 0) {
        return true;
    }
    if (level.objects.empty()) {
        error = level.path + ": has scenery but no listed object to number it from";
        return false;
    }
    collectFreeIds(needed);
    std::vector<std::vector<Point>> const onLines = placeLinePieces();

    for (std::size_t g = 0; g < level.decor.size(); ++g) {
        DecorGroup const& group = level.decor[g];
        std::vector<Point> positions;
        unsigned unmet = group.hasArea ? (MinX | MaxX | MinY | MaxY) : 0u;
        for (auto const& [x, y] : group.positions) {
            positions.push_back({x, y});
            placed.push_back({x, y});
            unmet &= ~reached(x, y, group.area);
        }
        // Fences and walls stand on their lines or nowhere.
        bool const linePiece = group.cls == Class::Barrier && PieceShape::isLinePiece(group.variant);
        for (Point const& p : onLines[g]) {
            positions.push_back(p);
            placed.push_back(p);
        }
        int const free = group.count - static_cast<int>(positions.size());
        std::vector<Point> spots;
        if (!group.lines.empty()) {
            spots = lineSpots(group, free);
        } else if (group.cls == Class::Decal && group.variant == Variants::Carpet && group.hasArea) {
            spots = carpetSpots(group, free);
        }
        for (int piece = 0; positions.size() < static_cast<std::size_t>(group.count); ++piece) {
            Point p{};
            if (!linePiece && static_cast<std::size_t>(piece) < spots.size() &&
                placeNearSpot(group, spots[static_cast<std::size_t>(piece)], p)) {
                unmet &= ~reached(p.x, p.y, group.area);
                positions.push_back(p);
                placed.push_back(p);
                continue;
            }
            if (linePiece || (!placeOnEdge(group, unmet, group.count - static_cast<int>(positions.size()), p) &&
                              !placeInside(group, p))) {
                error = level.path + ": decor group " + std::to_string(g) + " (" + std::string(ClassName(group.cls)) +
                        " " + group.variantName + ", " + group.description + ") finds no free place for piece " +
                        std::to_string(positions.size() + 1);
                return false;
            }
            unmet &= ~reached(p.x, p.y, group.area);
            positions.push_back(p);
            placed.push_back(p);
        }
        for (Point const& p : positions) {
            SourceObject object;
            object.cls = group.cls;
            object.id = freeIds[nextFreeId++];
            object.x = p.x;
            object.y = p.y;
            object.variant = group.variant;
            object.variantName = group.variantName;
            object.hasVariantName = !group.variantName.empty();
            object.properties = group.properties;
            pieces.push_back(std::move(object));
        }
    }
    return true;
}
