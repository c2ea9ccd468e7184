#include "game/levels/LevelRegistry.h"
#include "game/render/Variants.h"
#include "tests/levels/DrawnFence.h"
#include "tests/levels/LevelWater.h"
#include "tools/levelimport/SourceReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

// The fences and walls of every level as a player sees them: they run in
// lines rather than beside each other, stand on dry ground, keep gates in
// their line and are drawn over no tree that stands behind them.

namespace {

constexpr unsigned FirstSetCount = 26;
// Rows of the levels step by up to 8 units where their pieces meet.
constexpr float LineTolerance = 10.0f;
// Where two pieces of one line meet, their boxes reach on past the ends of
// their pictures: a fence and a closed gate that meet overlap by 24.
constexpr float JoinLength = 25.0f;

struct Area {
    float x0, y0, x1, y1;
};

float overlapAcross(Area const& a, Area const& b) { return std::min(a.x1, b.x1) - std::max(a.x0, b.x0); }
float overlapDown(Area const& a, Area const& b) { return std::min(a.y1, b.y1) - std::max(a.y0, b.y0); }
bool overlaps(Area const& a, Area const& b) { return overlapAcross(a, b) > 0.5f && overlapDown(a, b) > 0.5f; }

bool isLinePiece(Variant v) { return (v >= 70 && v <= 80) || (v >= 140 && v <= 144); }
bool isCorner(Variant v) { return v >= 77 && v <= 80; }
bool isGate(Variant v) { return v >= 142 && v <= 144; }
bool isTree(Variant v) { return v >= 134 && v <= 139; }
bool isFence(Variant v) { return v >= 140 && v <= 144; }

std::vector<Area> boxesOf(LevelData::Object const& o) {
    std::vector<Area> boxes;
    for (Box const& b : variantBoxes(o.variant)) {
        boxes.push_back({o.position.x + b.x, o.position.y + b.y, o.position.x + b.x + b.w, o.position.y + b.y + b.h});
    }
    return boxes;
}

Area unionOf(std::vector<Area> const& boxes) {
    Area a = boxes.front();
    for (Area const& b : boxes) {
        a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    }
    return a;
}

Area pictureOf(LevelData::Object const& o) {
    Slice const* s = variantSlice(o.variant);
    Vector2 const hotspot = variantHotspot(o.variant);
    float const scale = variantScale(o.variant);
    float const x = o.position.x + (hotspot.x + float(s->trimX)) * scale;
    float const y = o.position.y + (hotspot.y + float(s->trimY)) * scale;
    return {x, y, x + float(s->width) * scale, y + float(s->height) * scale};
}

std::vector<LevelData::Object const*> linePieces(LevelData const& level) {
    std::vector<LevelData::Object const*> pieces;
    for (LevelData::Object const& o : level.objects) {
        if (o.cls == Class::Barrier && isLinePiece(o.variant)) {
            pieces.push_back(&o);
        }
    }
    return pieces;
}

// A box that runs across lies on the row of its top edge, one that runs
// down on the column of its middle.
bool runsAcross(Area const& b) { return b.x1 - b.x0 >= b.y1 - b.y0; }
float lineOf(Area const& b) { return runsAcross(b) ? b.y0 : (b.x0 + b.x1) / 2; }

TEST(LevelFences, FenceAndWallPiecesOverlapOnlyAlongOneLineAndStandOnDryGround) {
    for (unsigned index = 0; index < unsigned(getLevelCount()); ++index) {
        LevelData const& level = getLevelData(index);
        SCOPED_TRACE(level.file);
        auto const pieces = linePieces(level);
        for (size_t i = 0; i < pieces.size(); ++i) {
            LevelData::Object const& a = *pieces[i];
            // Corners join a row to a column, so they lie on both.
            for (size_t j = i + 1; j < pieces.size() && !isCorner(a.variant); ++j) {
                LevelData::Object const& b = *pieces[j];
                if (isCorner(b.variant)) {
                    continue;
                }
                for (Area const& p : boxesOf(a)) {
                    for (Area const& q : boxesOf(b)) {
                        if (runsAcross(p) == runsAcross(q) && overlaps(p, q)) {
                            EXPECT_LE(std::abs(lineOf(p) - lineOf(q)), LineTolerance)
                                << a.id << " at (" << a.position.x << ", " << a.position.y << ") lies beside " << b.id
                                << " at (" << b.position.x << ", " << b.position.y << ")";
                        }
                    }
                }
            }
            // The foot runs along the bottom of a box across, down the
            // middle of a box that runs down.
            for (Area const& b : boxesOf(a)) {
                bool const across = runsAcross(b);
                float const length = across ? b.x1 - b.x0 : b.y1 - b.y0;
                for (float t = 0; t <= length; t += 4.0f) {
                    float const x = across ? b.x0 + t : (b.x0 + b.x1) / 2;
                    float const y = across ? b.y1 - 0.5f : b.y0 + t;
                    EXPECT_FALSE(onWater(level, x, y)) << a.id << " at (" << a.position.x << ", " << a.position.y
                                                       << ") stands on water at (" << x << ", " << y << ")";
                }
            }
        }
    }
}

// A gate stands in its line in place of a piece: its box reaches over a
// neighbour's no further than where their pictures meet.
TEST(LevelFences, GatesOfTheFirstSetStandInPlaceOfAPieceNotOverOne) {
    for (unsigned index = 0; index < FirstSetCount; ++index) {
        LevelData const& level = getLevelData(index);
        SCOPED_TRACE(level.file);
        auto const pieces = linePieces(level);
        for (LevelData::Object const* gate : pieces) {
            if (!isGate(gate->variant)) {
                continue;
            }
            Area const own = boxesOf(*gate).front();
            for (LevelData::Object const* other : pieces) {
                Area const theirs = unionOf(boxesOf(*other));
                if (other == gate || isCorner(other->variant) || !runsAcross(boxesOf(*other).front()) ||
                    !overlaps(own, theirs)) {
                    continue;
                }
                EXPECT_LE(overlapAcross(own, theirs), JoinLength)
                    << "gate " << gate->id << " at (" << gate->position.x << ", " << gate->position.y << ") lies over "
                    << other->id << " at (" << other->position.x << ", " << other->position.y << ")";
            }
        }
    }
}

// Pieces are drawn in order of their positions down the screen. One drawn
// after a tree must not reach over the tree's crown (its picture above its
// foot) while its own foot stands behind the tree's; pieces whose place the
// level gives stand where they stand.
TEST(LevelFences, NoFenceOfTheFirstSetIsDrawnOverTheCrownOfATreeBehindIt) {
    SourceReader reader(LEVEL_SOURCE_DIR);
    std::vector<SourceLevel> sources;
    ASSERT_TRUE(reader.readAll(sources)) << reader.error();
    for (unsigned index = 0; index < FirstSetCount; ++index) {
        LevelData const& level = getLevelData(index);
        SCOPED_TRACE(level.file);
        std::set<std::pair<float, float>> given;
        for (DecorGroup const& g : sources[index].decor) {
            given.insert(g.positions.begin(), g.positions.end());
        }
        for (LevelData::Object const& tree : level.objects) {
            if (tree.cls != Class::Barrier || !isTree(tree.variant)) {
                continue;
            }
            Area crown = pictureOf(tree);
            crown.y1 = std::min(crown.y1, unionOf(boxesOf(tree)).y1);
            for (LevelData::Object const* piece : linePieces(level)) {
                if (given.count({piece->position.x, piece->position.y})) {
                    continue;
                }
                Area const foot = unionOf(boxesOf(*piece));
                bool const down = !runsAcross(boxesOf(*piece).front());
                float const northFoot = down ? foot.y0 : foot.y1;
                if (piece->position.y > tree.position.y && northFoot < crown.y1) {
                    EXPECT_FALSE(overlaps(pictureOf(*piece), crown))
                        << piece->id << " at (" << piece->position.x << ", " << piece->position.y
                        << ") is drawn over the crown of the tree " << tree.id << " at (" << tree.position.x << ", "
                        << tree.position.y << ")";
                }
            }
        }
    }
}

// The later levels give every fence position; where two pieces of a line
// meet, the earlier one's picture must end where the next one's begins: a
// row's rails on the next piece's first post (neither over its rails nor
// short of it), a column's south post on the next column's north post. The
// levels step by a few units, and some lay pieces over each other, so what
// is held is the typical joint of each pair of pieces.
TEST(LevelFences, NeighboursOfTheLaterSetMeetWhereTheirPicturesEnd) {
    DrawnFence const drawn;
    ASSERT_TRUE(drawn.decoded());
    struct Reach {
        bool column;
        DrawnReach drawn;
        float line; // the top of its boxes for a row, their middle for a column
    };
    std::map<Variant, Reach> reaches;
    for (Variant v = 140; v <= 144; ++v) {
        bool const column = v == Variants::SheepPenVertical;
        Area const boxes = unionOf(boxesOf(LevelData::Object{.variant = v}));
        reaches[v] = {column, drawn.reach(v, column), column ? (boxes.x0 + boxes.x1) / 2 : boxes.y0};
    }
    std::map<std::pair<Variant, Variant>, std::vector<float>> joints;
    for (unsigned index = FirstSetCount; index < unsigned(getLevelCount()); ++index) {
        LevelData const& level = getLevelData(index);
        std::vector<LevelData::Object const*> fences;
        for (LevelData::Object const* o : linePieces(level)) {
            if (isFence(o->variant)) {
                fences.push_back(o);
            }
        }
        for (LevelData::Object const* a : fences) {
            Reach const& ra = reaches[a->variant];
            float const alongA = ra.column ? a->position.y : a->position.x;
            float const acrossA = ra.column ? a->position.x : a->position.y;
            // The piece whose picture starts nearest to where this one's ends.
            LevelData::Object const* next = nullptr;
            float overlap = 0;
            for (LevelData::Object const* b : fences) {
                Reach const& rb = reaches[b->variant];
                float const alongB = rb.column ? b->position.y : b->position.x;
                float const acrossB = rb.column ? b->position.x : b->position.y;
                float const o = alongA + ra.drawn.to - (alongB + rb.drawn.from);
                if (rb.column != ra.column || std::abs(acrossA + ra.line - acrossB - rb.line) > LineTolerance ||
                    alongB + rb.drawn.from <= alongA + ra.drawn.from + 10 || std::abs(o) > 40 ||
                    (next && std::abs(o) >= std::abs(overlap))) {
                    continue;
                }
                next = b;
                overlap = o;
            }
            if (next) {
                joints[{a->variant, next->variant}].push_back(overlap);
            }
        }
    }
    ASSERT_FALSE(joints.empty());
    for (auto& [pair, overlaps] : joints) {
        if (overlaps.size() < 3) {
            continue;
        }
        std::sort(overlaps.begin(), overlaps.end());
        float const typical = overlaps[overlaps.size() / 2];
        bool const column = reaches[pair.first].column;
        SCOPED_TRACE(testing::Message() << "variant " << int(pair.first) << " then " << int(pair.second) << ", "
                                        << overlaps.size() << " joints");
        EXPECT_GE(typical, column ? -2.0f : 0.0f);
        EXPECT_LE(typical, column ? 3.0f : 8.0f);
    }
}

} // namespace
