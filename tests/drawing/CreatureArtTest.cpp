// The creatures' pictures as the game draws them: each frame queued through
// the renderer with the hotspots start-up folds in, its pixels read from the
// built atlas and placed in the world.
#include "game/data/Slices.h"
#include "game/render/Animations.h"
#include "game/render/Renderer.h"
#include "game/shell/Globals.h"
#include "game/shell/LevelFlow.h"
#include "tests/drawing/AtlasPixels.h"
#include "tests/screens/ScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace {

float const twoPi = 6.2831853f;

// A pixel of a drawn sprite: its middle in world units and its opacity.
struct Dot {
    float x, y, alpha;
};

class CreatureArt : public ScreenQueue {
protected:
    static void SetUpTestSuite() {
        // Start-up folds each frame's hotspot into its slice, once.
        static bool const resolved = [] {
            for (Animation* a : Animations::all)
                resolveAnimation(*a);
            return true;
        }();
        (void)resolved;
    }

    void SetUp() override {
        ScreenQueue::SetUp();
        ASSERT_TRUE(art().decoded()) << "textures.lz4 did not decode";
    }

    // Decoded once for the whole suite: the atlas is large.
    static AtlasPixels const& art() {
        static AtlasPixels const pixels;
        return pixels;
    }

    // What the renderer queued since the last call, as world pixels per sprite.
    std::vector<std::vector<Dot>> drawn() {
        std::vector<std::vector<Dot>> sprites;
        for (Sprite const& s : queued())
            sprites.push_back(dots(s));
        queued().clear();
        return sprites;
    }

    // The frame of `a` drawn at the origin for a heading and frame number.
    std::vector<Dot> frame(Animation const& a, float heading, int f) {
        renderer.drawAnimatedSprite(Affine2(), {0, 0}, a, heading, float(f), 16, 1.0f);
        std::vector<std::vector<Dot>> sprites = drawn();
        return sprites.empty() ? std::vector<Dot>{} : sprites[0];
    }

    static std::vector<Dot> dots(Sprite const& s) {
        std::vector<SpriteVertex> quad;
        SpriteRenderer::appendQuad(quad, s);
        Slice const& slice = *s.slice;
        // Corners: bottom left, bottom right, top right, top left.
        float left = quad[3].x, top = quad[3].y, right = quad[1].x, bottom = quad[1].y;
        float tint = float(s.color >> 24) / 255;
        std::vector<Dot> out;
        for (int j = 0; j < slice.height; ++j)
            for (int i = 0; i < slice.width; ++i) {
                float alpha = float(art().at(slice, i, j)[3]) / 255 * tint;
                if (alpha > 0)
                    out.push_back({left + (float(i) + 0.5f) * (right - left) / float(slice.width),
                                   top + (float(j) + 0.5f) * (bottom - top) / float(slice.height), alpha});
            }
        return out;
    }
};

// Where a figure meets the ground: the lowest row of its solid pixels.
float feetRow(std::vector<Dot> const& figure) {
    float row = -1e9f;
    for (Dot const& d : figure)
        if (d.alpha >= 0.5f)
            row = std::max(row, d.y);
    return row;
}

// The middle of a figure's solid pixels across.
float middle(std::vector<Dot> const& figure) {
    float sum = 0, weight = 0;
    for (Dot const& d : figure)
        if (d.alpha >= 0.5f) {
            sum += d.x;
            weight += 1;
        }
    return weight > 0 ? sum / weight : 0;
}

// The middle of the span a figure's solid pixels cover across.
float spanMiddle(std::vector<Dot> const& figure) {
    float left = 1e9f, right = -1e9f;
    for (Dot const& d : figure)
        if (d.alpha >= 0.5f) {
            left = std::min(left, d.x);
            right = std::max(right, d.x);
        }
    return (left + right) / 2;
}

// A shadow's darkest part: its weighted middle and the rows at least half as
// dark as its darkest.
struct Shade {
    float x = 0, y = 0, top = 0, bottom = 0;
};

Shade shadeOf(std::vector<Dot> const& blob) {
    Shade s;
    float weight = 0, darkest = 0;
    for (Dot const& d : blob) {
        s.x += d.x * d.alpha;
        s.y += d.y * d.alpha;
        weight += d.alpha;
        darkest = std::max(darkest, d.alpha);
    }
    s.x /= weight;
    s.y /= weight;
    s.top = 1e9f;
    s.bottom = -1e9f;
    for (Dot const& d : blob)
        if (d.alpha >= darkest / 2) {
            s.top = std::min(s.top, d.y);
            s.bottom = std::max(s.bottom, d.y);
        }
    return s;
}

struct Creature {
    char const* name;
    std::vector<Animation const*> animations;
    size_t shadow; // index of the renderer's shadow blobs
    // How far apart the feet rows of its frames may lie: a foot stepping
    // towards the viewer, or a wide stance turned to it, reaches lower.
    float spread;
    // How far above the dark of its shadow its lowest feet may stand: 0 when
    // every frame stands in it. The robots' and aliens' frames end at or
    // above the top of the shadows the game draws for them.
    float gap;
    // How far above the top of that dark any frame's feet may stand: no
    // frame hovers higher than the creature's lowest.
    float frameGap;
};

std::vector<Creature> creatures() {
    return {
        {"soldier", {&Animations::recruitWalk, &Animations::recruitStand}, 0, 3.5f, 0, 0},
        {"sheep", {&Animations::sheepWalk, &Animations::sheepStand}, 2, 3.5f, 0, 0},
        {"robot", {&Animations::robotWalk, &Animations::robotStand}, 3, 4.0f, 2.0f, 6.0f},
        // The alien's frames end 2.2 units above its shadow's frame.
        {"alien", {&Animations::alienWalk, &Animations::alienStand}, 1, 4.0f, 4.0f, 4.0f},
    };
}

float trackHeading(Animation const& a, size_t track) { return float(track) * twoPi / float(a.directions); }

}

TEST_F(CreatureArt, CreaturesStandOnOneRowOverTheirShadows) {
    for (Creature const& c : creatures()) {
        SCOPED_TRACE(c.name);
        renderer.drawShadowBlob(Affine2(), {0, 0}, renderer.shadowBlobs[c.shadow], 1.0f, 1.0f, 12);
        std::vector<std::vector<Dot>> blob = drawn();
        ASSERT_EQ(blob.size(), 1u);
        Shade shade = shadeOf(blob[0]);
        float upper = 1e9f, lower = -1e9f, feet = 0, across = 0;
        int frames = 0;
        for (Animation const* a : c.animations)
            for (size_t t = 0; t < a->tracks.size(); ++t)
                for (size_t f = 0; f < a->tracks[t].frames.size(); ++f) {
                    std::vector<Dot> figure = frame(*a, trackHeading(*a, t), int(f));
                    float row = feetRow(figure);
                    upper = std::min(upper, row);
                    lower = std::max(lower, row);
                    feet += row;
                    across += middle(figure);
                    ++frames;
                }
        feet /= float(frames);
        across /= float(frames);
        // Turning or stepping, the feet keep to one row: no frame floats.
        EXPECT_LE(lower - upper, c.spread);
        // The shadow lies under the creature, a little to the lower right at most.
        EXPECT_GE(shade.x - across, -0.5f);
        EXPECT_LE(shade.x - across, 4.0f);
        EXPECT_GE(shade.y, feet - 0.5f);
        EXPECT_LE(shade.y, feet + 4.0f + c.gap);
        // The feet stand in the dark of the shadow, or as near as allowed.
        EXPECT_LE(lower, shade.bottom);
        EXPECT_GE(lower, shade.top - c.gap);
        EXPECT_GE(upper, shade.top - c.frameGap);
    }
}

TEST_F(CreatureArt, DirectionFramesFaceTheirDirection) {
    // A creature turned east reaches further east than the same turned west
    // does west: head, gun or snout lead. The tracks for east and west, one
    // against the other.
    for (Creature const& c : creatures())
        for (Animation const* a : c.animations) {
            size_t n = a->tracks.size();
            for (size_t t = 1; t < n; ++t) {
                float east = std::sin(trackHeading(*a, t));
                if (std::abs(east) < 0.98f)
                    continue;
                SCOPED_TRACE(testing::Message() << c.name << " track " << t);
                float shift =
                    spanMiddle(frame(*a, trackHeading(*a, t), 0)) - spanMiddle(frame(*a, trackHeading(*a, n - t), 0));
                EXPECT_GT(shift * (east > 0 ? 1 : -1), 0.5f) << shift;
            }
        }
}

TEST_F(CreatureArt, WalkCyclesMoveTheLegs) {
    // The two frames of a walk where opposite legs lead differ below the waist.
    for (Creature const& c : creatures()) {
        Animation const& walk = *c.animations[0];
        for (size_t t = 0; t < walk.tracks.size(); ++t) {
            SCOPED_TRACE(testing::Message() << c.name << " track " << t);
            ASSERT_EQ(walk.tracks[t].frames.size(), 8u);
            auto legs = [&](int f) {
                std::vector<Dot> figure = frame(walk, trackHeading(walk, t), f);
                float feet = feetRow(figure), top = feet;
                for (Dot const& d : figure)
                    top = std::min(top, d.y);
                std::set<std::pair<int, int>> solid;
                for (Dot const& d : figure)
                    if (d.alpha >= 0.5f && d.y > (top + feet) / 2)
                        solid.insert({int(std::floor(d.x)), int(std::floor(d.y))});
                return solid;
            };
            std::set<std::pair<int, int>> one = legs(2), other = legs(6), changed;
            std::set_symmetric_difference(one.begin(), one.end(), other.begin(), other.end(),
                                          std::inserter(changed, changed.end()));
            EXPECT_GE(changed.size(), 6u);
        }
    }
}

TEST_F(CreatureArt, RankBadgeShowsJustAboveTheSoldiersHelmet) {
    // The highest and the lowest helmet top of every walking and standing frame.
    float highest = 1e9f, lowest = -1e9f;
    for (Animation const* a : {&Animations::recruitWalk, &Animations::recruitStand})
        for (size_t t = 0; t < a->tracks.size(); ++t)
            for (size_t f = 0; f < a->tracks[t].frames.size(); ++f) {
                float top = 1e9f;
                for (Dot const& d : frame(*a, trackHeading(*a, t), int(f)))
                    if (d.alpha >= 0.5f)
                        top = std::min(top, d.y);
                highest = std::min(highest, top);
                lowest = std::max(lowest, top);
            }
    ASSERT_LT(highest, 0.0f);
    for (uint8_t rank = 0; rank < 7; ++rank) {
        SCOPED_TRACE(int(rank));
        renderer.drawRank(Affine2(), {0, 0}, rank, 1.0f);
        std::vector<std::vector<Dot>> badge = drawn();
        ASSERT_EQ(badge.size(), 1u);
        float foot = feetRow(badge[0]);
        // Clear of every helmet, and near enough to the soldier that the
        // badge of one in a column does not hang over the one ahead of it.
        EXPECT_LT(foot, highest) << "the badge covers the helmet";
        EXPECT_LT(lowest - foot, 8.0f) << "the badge floats above its soldier";
    }
}
