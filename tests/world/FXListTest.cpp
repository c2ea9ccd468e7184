/*
 * Calls the effect makers of FXList and inspects the records they append to its effects vector:
 * how many, of which kind and where. The makers take the start time first, and prune later
 * compares that start with the time it is given to decide which records go. Random positions and
 * counts are checked by bounds, not by exact values.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "game/effects/FXList.h"

namespace {
size_t countKind(FXList const& list, FXKind k) {
    return size_t(std::count_if(list.effects.begin(), list.effects.end(), [k](FX const& fx) { return fx.kind == k; }));
}
}

TEST(FXList, BulletSplashOnGroundAndOnWater) {
    FXList dry;
    dry.bulletSplash(1, {10, 10}, BulletType::Bullet, Material::Grass);
    EXPECT_EQ(dry.effects.size(), 8u) << "spray, mark and six chips";
    EXPECT_EQ(countKind(dry, FXKind::BulletChip), 6u);
    for (FX const& fx : dry.effects)
        if (fx.kind == FXKind::BulletChip) {
            // Equal offsets in x and y put the chips on a diagonal through the hit, at most 1 away
            // on each axis.
            EXPECT_EQ(fx.position.x - 10, fx.position.y - 10) << "one offset for both axes";
            EXPECT_LE(std::abs(fx.position.x - 10), 1.0f);
        }

    FXList wet;
    wet.bulletSplash(1, {10, 10}, BulletType::Bullet, Material::Water);
    ASSERT_EQ(wet.effects.size(), 2u);
    EXPECT_EQ(wet.effects[1].kind, FXKind::WaterRing);
    EXPECT_EQ(wet.effects[1].material, Material::Water);
}

TEST(FXList, BloodOnlyForBleedingMaterials) {
    FXList list;
    list.bulletHit(0, {0, 0}, {1, 0}, {6, 0}, Material(12), BloodColor::Green, true);
    list.bulletHit(0, {0, 0}, {1, 0}, {6, 0}, Material(14), BloodColor::None, true);
    EXPECT_TRUE(list.effects.empty());
    // Material 16 leaves three records. With the hit at the origin and {6, 0} as the offset, the
    // first lies at minus the offset and points backwards, and the last lies at twice the offset,
    // 12, on the far side.
    list.bulletHit(0, {0, 0}, {1, 0}, {6, 0}, Material(16), BloodColor::Red, true);
    ASSERT_EQ(list.effects.size(), 3u);
    EXPECT_EQ(list.effects[0].position, Vector2(-6, 0));
    EXPECT_EQ(list.effects[0].direction, Vector2(-1, 0));
    EXPECT_EQ(list.effects[2].kind, FXKind::BloodSplatter);
    EXPECT_EQ(list.effects[2].position, Vector2(12, 0));
}

TEST(FXList, ExplosionTagsItsSmokePuffs) {
    FXList list;
    list.explosion(2, {100, 200}, ExplosionSprite::Bang);
    ASSERT_EQ(list.effects.size(), 11u);
    EXPECT_EQ(list.effects[0].sprite, ExplosionSprite::Bang);
    EXPECT_FLOAT_EQ(list.effects[10].position.y, 200.9f);
}

TEST(FXList, BubblesWithZeroRadiusDrawOnlyCountAndDelays) {
    FXList list;
    list.bubbles(5, {3, 4}, 0);
    ASSERT_GE(list.effects.size(), 3u);
    ASSERT_LE(list.effects.size(), 5u);
    for (FX const& fx : list.effects) {
        EXPECT_EQ(fx.position, Vector2(3, 4));
        EXPECT_GE(fx.start, 5);
        EXPECT_LE(fx.start, 5.6);
    }
}

TEST(FXList, PruneKeepsRecordsUpToTheirLifetime) {
    FXList list;
    list.flash(10.0);
    // The flash is 0.25 old here and 0.5 old at the next prune; its lifetime of 0.4 lies between.
    list.prune(10.25);
    EXPECT_EQ(list.effects.size(), 1u);
    list.prune(10.5);
    EXPECT_TRUE(list.effects.empty());
    list.smoke(1.0, {0, 0});
    list.prune(5.0);
    EXPECT_EQ(list.effects.size(), 1u) << "an age equal to the lifetime survives";
    list.prune(5.0001);
    EXPECT_TRUE(list.effects.empty());

    // Two expired records in a row, aged 5 against a lifetime of 4, come before a live one aged 2,
    // so pruning must not skip the neighbour of a record it drops.
    list.smoke(0, {0, 0});
    list.smoke(0, {1, 0});
    list.smoke(3, {2, 0});
    list.prune(5);
    ASSERT_EQ(list.effects.size(), 1u);
    EXPECT_EQ(list.effects[0].position, Vector2(2, 0));

    // The smoke from time 3 is 96 old at 99 and goes, so what remains are bubbles alone.
    list.bubbles(100, {0, 0}, 1);
    list.prune(99); // not yet started: negative age
    EXPECT_GT(list.effects.size(), 1u);
}

// Each kind lives its own time: kept at exactly that age, dropped just after.
TEST(FXList, EachKindLivesItsOwnTime) {
    struct Row {
        FXKind kind;
        double lifetime;
    } const rows[] = {
        {FXKind::BulletMark, 3.0},  {FXKind::BulletSpray, 0.75},  {FXKind::BulletChip, 0.8},
        {FXKind::Blast, 1.4},       {FXKind::Smoke, 4.0},         {FXKind::ExplosionSmoke, 2.5},
        {FXKind::WhiteSmoke, 1.4},  {FXKind::WaterRing, 3.0},     {FXKind::Dust, 1.5},
        {FXKind::BloodSpray, 0.75}, {FXKind::BloodSplatter, 6.0}, {FXKind::Bubble, 1.4},
        {FXKind::Flash, 0.4},       {FXKind(14), 0.75},
    };
    for (Row const& row : rows) {
        FXList list;
        FX fx;
        fx.kind = row.kind;
        // With a start of 0, the time given to prune is the age itself, so the exact comparison
        // suffers no rounding from a subtraction.
        fx.start = 0;
        list.effects.push_back(fx);
        list.prune(row.lifetime);
        EXPECT_EQ(list.effects.size(), 1u) << "kind " << int(row.kind);
        list.prune(row.lifetime + 1e-3);
        EXPECT_TRUE(list.effects.empty()) << "kind " << int(row.kind);
    }
}

TEST(FXList, RandomInRange) {
    EXPECT_EQ(FXList::randomInRange(2, 2), 2);
    for (int i = 0; i < 50; ++i) {
        float v = FXList::randomInRange(5, -5);
        EXPECT_GE(v, -5);
        EXPECT_LE(v, 5);
    }
    // Off-centre ranges, either way round, are filled from end to end.
    struct Range {
        float a, b, lo, hi;
    };
    for (Range r : {Range{2, 6, 2, 6}, Range{-3, -7, -7, -3}}) {
        // Each extreme starts at the opposite end, so that draws inside the range replace it. With
        // 400 even draws over a width of 4, the chance of missing an outer 0.5 is (7/8)^400,
        // practically nil.
        float least = r.hi, most = r.lo;
        for (int i = 0; i < 400; ++i) {
            float v = FXList::randomInRange(r.a, r.b);
            least = std::min(least, v);
            most = std::max(most, v);
        }
        EXPECT_GE(least, r.lo) << r.a << " " << r.b;
        EXPECT_LE(most, r.hi) << r.a << " " << r.b;
        EXPECT_LT(least, r.lo + 0.5f) << r.a << " " << r.b;
        EXPECT_GT(most, r.hi - 0.5f) << r.a << " " << r.b;
    }
}
