#include "game/levels/LevelRegistry.h"
#include "tests/levels/LevelWater.h"
#include "tools/levelimport/SourceReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

float segmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 d = b - a;
    float const l = d.lengthSquared();
    float const t = l > 0 ? std::clamp((p - a).dot(d) / l, 0.0f, 1.0f) : 0.0f;
    const Vector2 c = a + d * t - p;
    return std::sqrt(c.lengthSquared());
}

// The ids of the objects the level source lists; the rest are scenery pieces.
std::set<std::uint32_t> listedIds(SourceLevel const& source) {
    std::set<std::uint32_t> ids;
    for (SourceObject const& o : source.objects) {
        ids.insert(o.id);
    }
    return ids;
}

bool isStartOrPickup(Class c) {
    return c == Class::PlayerStartMark || (c >= Class::PickupGrenades && c <= Class::PickupTimeSlow);
}

// The scenery of the first level set, compared with the groups it came from.
TEST(LevelScenery, PiecesFillTheirAreasAndKeepPathsMarksPickupsAndTriggersClear) {
    SourceReader reader(LEVEL_SOURCE_DIR);
    std::vector<SourceLevel> sources;
    ASSERT_TRUE(reader.readAll(sources)) << reader.error();
    int pieces = 0;
    for (unsigned index = 0; index < 26; ++index) {
        LevelData const& level = getLevelData(index);
        SourceLevel const& source = sources[index];
        SCOPED_TRACE(level.file);

        std::set<std::uint32_t> const listed = listedIds(source);
        using Kind = std::pair<Class, int>;
        std::map<Kind, int> wanted;
        std::map<Kind, std::vector<std::array<float, 4>>> areas;
        std::set<std::pair<float, float>> given;
        std::set<Kind> alongLines;
        for (DecorGroup const& g : source.decor) {
            const Kind kind{g.cls, g.variant};
            wanted[kind] += g.count;
            if (!g.lines.empty()) {
                alongLines.insert(kind);
            }
            if (g.hasArea) {
                areas[kind].push_back({g.area[0], g.area[1], g.area[2], g.area[3]});
            }
            for (auto const& [x, y] : g.positions) {
                given.insert({x, y});
                areas[kind].push_back({x, y, x, y});
            }
        }

        std::map<std::uint32_t, LevelData::Object const*> byId;
        for (LevelData::Object const& o : level.objects) {
            byId[o.id] = &o;
        }
        std::map<Kind, int> found;
        for (LevelData::Object const& piece : level.objects) {
            if (listed.count(piece.id)) {
                continue;
            }
            ++pieces;
            const Kind kind{piece.cls, piece.variant};
            ++found[kind];
            const Vector2 p = piece.position;
            auto const& own = areas[kind];
            EXPECT_TRUE(
                std::any_of(own.begin(), own.end(),
                            [&](auto const& a) { return p.x >= a[0] && p.x <= a[2] && p.y >= a[1] && p.y <= a[3]; }))
                << ClassName(piece.cls) << " " << piece.id << " at " << p.x << ", " << p.y << " lies outside its areas";
            if (given.count({p.x, p.y})) {
                continue;
            }
            for (LevelData::Object const& other : level.objects) {
                if (!listed.count(other.id)) {
                    continue;
                }
                const Vector2 q = other.position;
                if (isStartOrPickup(other.cls)) {
                    EXPECT_GE(std::sqrt((p - q).lengthSquared()), 40.0f) << piece.id << " crowds " << other.id;
                }
                if (other.cls == Class::TriggerEnter) {
                    float const w = other.getFloat(LevelData::PropertyKey::Width, 0);
                    float const h = other.getFloat(LevelData::PropertyKey::Height, 0);
                    EXPECT_FALSE(p.x >= q.x && p.x <= q.x + w && p.y >= q.y && p.y <= q.y + h)
                        << piece.id << " stands in the trigger area of " << other.id;
                }
                int const next = other.getInt(LevelData::PropertyKey::NextMark, 0);
                auto const target = byId.find(static_cast<std::uint32_t>(next));
                if (piece.cls != Class::Decal && next > 0 && target != byId.end()) {
                    EXPECT_GE(segmentDistance(p, q, target->second->position), 32.0f)
                        << piece.id << " stands across the path from " << other.id << " to " << next;
                }
            }
        }
        EXPECT_EQ(found, wanted);

        // A kind's pieces span the box its groups give: together they reach
        // the lowest and highest x and y.
        std::map<Kind, std::array<float, 4>> span;
        for (LevelData::Object const& piece : level.objects) {
            if (listed.count(piece.id)) {
                continue;
            }
            const Kind kind{piece.cls, piece.variant};
            const Vector2 p = piece.position;
            auto [at, fresh] = span.try_emplace(kind, std::array<float, 4>{p.x, p.y, p.x, p.y});
            auto& b = at->second;
            b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
        }
        for (auto const& [kind, own] : areas) {
            if (alongLines.count(kind)) {
                continue;
            }
            std::array<float, 4> box = own.front();
            for (auto const& a : own) {
                box = {std::min(box[0], a[0]), std::min(box[1], a[1]), std::max(box[2], a[2]), std::max(box[3], a[3])};
            }
            EXPECT_EQ(span[kind], box) << ClassName(kind.first) << " variant " << kind.second << " spans "
                                       << span[kind][0] << ", " << span[kind][1] << " to " << span[kind][2] << ", "
                                       << span[kind][3] << " of " << box[0] << ", " << box[1] << " to " << box[2]
                                       << ", " << box[3];
        }
    }
    EXPECT_GT(pieces, 0);
}

TEST(LevelScenery, PiecesTakeTheFreeIdsAboveTheLowestListedOne) {
    SourceReader reader(LEVEL_SOURCE_DIR);
    std::vector<SourceLevel> sources;
    ASSERT_TRUE(reader.readAll(sources)) << reader.error();
    for (unsigned index = 0; index < 26; ++index) {
        SourceLevel const& source = sources[index];
        LevelData const& level = getLevelData(index);
        std::set<std::uint32_t> const listed = listedIds(source);
        // The pieces' ids are exactly the first free ones counted upward
        // from the lowest listed id.
        std::vector<std::uint32_t> pieceIds, freeIds;
        for (LevelData::Object const& o : level.objects) {
            if (!listed.count(o.id)) {
                pieceIds.push_back(o.id);
            }
        }
        for (std::uint32_t id = *listed.begin() + 1; freeIds.size() < pieceIds.size(); ++id) {
            if (!listed.count(id)) {
                freeIds.push_back(id);
            }
        }
        EXPECT_EQ(pieceIds, freeIds) << level.file;
    }
}

// A mud hole, rock or tree spread over its area lies on dry ground: the
// areas the levels give reach over lakes and rivers, and paint or a stone
// on the water reads as a fault. Pieces at a position the level gives
// stand where it puts them, floating logs belong on the water, and fences
// and walls have their own check of where their feet stand.
TEST(LevelScenery, SpreadPiecesStandOnDryGround) {
    SourceReader reader(LEVEL_SOURCE_DIR);
    std::vector<SourceLevel> sources;
    ASSERT_TRUE(reader.readAll(sources)) << reader.error();
    // The one exception: grass-2-06's two mud holes must reach the four
    // sides of their area, so they lie at opposite corners; of the one
    // pair, a money pickup keeps them off the dry corner, and of the other
    // one corner lies in the lake.
    std::set<std::pair<std::string, std::uint32_t>> const wet = {{"grass-2-06.xml", 391}};
    int checked = 0;
    for (unsigned index = 0; index < 26; ++index) {
        SourceLevel const& source = sources[index];
        LevelData const& level = getLevelData(index);
        std::set<std::uint32_t> const listed = listedIds(source);
        std::set<std::pair<float, float>> given;
        for (DecorGroup const& g : source.decor) {
            given.insert(g.positions.begin(), g.positions.end());
        }
        for (LevelData::Object const& piece : level.objects) {
            const Vector2 p = piece.position;
            bool const linePiece =
                (piece.variant >= 70 && piece.variant <= 80) || (piece.variant >= 140 && piece.variant <= 144);
            if (listed.count(piece.id) || given.count({p.x, p.y}) || piece.cls == Class::FloatingObject ||
                (piece.cls == Class::Barrier && linePiece)) {
                continue;
            }
            ++checked;
            if (onWater(level, p.x, p.y)) {
                EXPECT_TRUE(wet.count({level.file, piece.id}))
                    << level.file << ": " << ClassName(piece.cls) << " " << piece.id << " (variant "
                    << int(piece.variant) << ") at " << p.x << ", " << p.y << " stands on water";
            }
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
