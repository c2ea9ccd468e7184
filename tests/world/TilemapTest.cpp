#include <gtest/gtest.h>

#include "game/world/Body.h"
#include "game/world/Map.h"
#include "game/world/TileWaterBoxes.h"
#include "game/world/Tilemap.h"
#include "game/world/Tileset.h"
#include "game/world/WaterCheck.h"
#include "game/world/WaterState.h"

TEST(Tileset, ShapeMaterials) {
    struct Case {
        int tile;
        Vector2 uv;
        Material m;
    } cases[] = {
        {27, {0.5f, 0.5f}, Material::Water},    {27, {0.0f, 0.9f}, Material::Water},
        {62, {0.5f, 0.5f}, Material::None},     {-1, {0.5f, 0.5f}, Material::None},
        {9, {0.5f, 0.5f}, Material::Path},      {9, {0.1f, 0.5f}, Material::Grass},
        {9, {0.18f, 0.5f}, Material::Path},     {8, {0.5f, 0.82f}, Material::Path},
        {25, {0.2f, 0.5f}, Material::Grass},    {25, {0.25f, 0.5f}, Material::Water},
        {24, {0.9f, 0.5f}, Material::Grass},    {26, {0.41f, 0.45f}, Material::Grass},
        {26, {0.9f, 0.9f}, Material::Water},    {21, {0.9f, 0.9f}, Material::Water},
        {21, {0.1f, 0.1f}, Material::Grass},    {23, {0.1f, 0.1f}, Material::Grass},
        {23, {0.5f, 0.5f}, Material::Water},    {7, {0.5f, 0.0f}, Material::Path},
        {32, {0.5f, 0.5f}, Material::Sand},     {50, {0.5f, 0.5f}, Material::Snow},
        {61, {0.5f, 0.5f}, Material::Airfield},
    };
    for (Case const& c : cases)
        EXPECT_EQ(tileset1.material(c.tile, c.uv), c.m) << "tile " << c.tile << " at " << c.uv.x << "," << c.uv.y;
}

TEST(Tilemap, InsideAndMaterialAtWorldPoints) {
    Tilemap map(tileset1);
    map.create({2, 1}, {256, 256}, {9, 27});
    EXPECT_EQ(map.worldSize, Vector2(512, 256));
    EXPECT_TRUE(map.inside({0, 0}));
    EXPECT_FALSE(map.inside({512, 10})) << "x at the width is outside";
    EXPECT_FALSE(map.inside({-0.5f, 10}));
    EXPECT_EQ(map.getTileIndex({300, 10}), 1);
    EXPECT_EQ(map.getMaterial({128, 128}), Material::Path);
    EXPECT_EQ(map.getMaterial({25, 128}), Material::Grass);
    EXPECT_EQ(map.getMaterial({400, 10}), Material::Water);
}

TEST(TileWaterBoxes, RecordsByTile) {
    struct Case {
        uint16_t tile;
        size_t deep, shallow, land;
    } cases[] = {
        {0, 0, 0, 1},  {15, 0, 0, 1}, {16, 2, 7, 8}, {17, 2, 7, 8}, {21, 2, 7, 8},  {18, 1, 1, 1},
        {22, 1, 1, 1}, {24, 1, 1, 1}, {25, 1, 1, 1}, {20, 2, 6, 7}, {26, 3, 7, 3},  {27, 1, 0, 0},
        {28, 3, 4, 2}, {31, 3, 4, 2}, {19, 0, 0, 0}, {23, 0, 0, 0}, {38, 0, 0, 0},  {39, 0, 0, 0},
        {37, 0, 0, 1}, {59, 0, 0, 1}, {60, 0, 0, 0}, {61, 0, 0, 0}, {999, 0, 0, 0},
    };
    for (Case const& c : cases) {
        TileWaterBoxes const& r = tileWaterBoxes(c.tile);
        EXPECT_EQ(r.deep.size(), c.deep) << c.tile;
        EXPECT_EQ(r.shallow.size(), c.shallow) << c.tile;
        EXPECT_EQ(r.land.size(), c.land) << c.tile;
    }
    EXPECT_EQ(tileWaterBoxes(28).deep[0], (Box{0, -16, 128, 272}));
    EXPECT_EQ(&tileWaterBoxes(16), &tileWaterBoxes(16)) << "built once and kept";
}

// The boxes lie on a 16-unit grid, so the centres of 4-unit cells see every box.
TEST(TileWaterBoxes, EachTileWithBodiesIsCoveredOnceAndSwimsOnlyOverItsWater) {
    for (uint16_t tile = 0; tile < 62; ++tile) {
        TileWaterBoxes const& r = tileWaterBoxes(tile);
        if (r.deep.empty() && r.shallow.empty() && r.land.empty())
            continue;
        int gaps = 0, overlaps = 0, deepOnLand = 0;
        for (int y = 2; y < 256; y += 4)
            for (int x = 2; x < 256; x += 4) {
                Vector2 const p{float(x), float(y)};
                int lists = 0;
                bool deep = false;
                for (std::span<Box const> const* list : {&r.deep, &r.shallow, &r.land})
                    for (Box const& b : *list)
                        if (b.contains(p)) {
                            ++lists;
                            deep = deep || list == &r.deep;
                        }
                gaps += lists == 0;
                overlaps += lists > 1;
                deepOnLand += deep && tileset1.material(tile, p / 256.0f) != Material::Water;
            }
        EXPECT_EQ(gaps, 0) << "tile " << tile;
        EXPECT_EQ(overlaps, 0) << "tile " << tile;
        EXPECT_EQ(deepOnLand, 0) << "tile " << tile << ": deep water where its picture shows ground";
    }
}

namespace {
std::unique_ptr<Body> water(BodyMaterial m, Box box) {
    auto b = std::make_unique<Body>(nullptr, m);
    b->addBox(box);
    return b;
}
}

TEST(Water, CheckAndStateClassifyTheBodiesAtAPoint) {
    Map map;
    auto deep = water(BodyMaterial::DeepWater, {0, 0, 100, 100});
    auto shallow = water(BodyMaterial::ShallowWater, {50, 0, 100, 100});
    map.addStatic(deep.get());
    map.addStatic(shallow.get());

    EXPECT_EQ(WaterCheck::at(map, {200, 10}), WaterClass::Dry);
    EXPECT_EQ(WaterCheck::at(map, {10, 10}), WaterClass::Deep);
    EXPECT_EQ(WaterCheck::at(map, {60, 10}), WaterClass::Shallow) << "shallow wins where both lie";
    EXPECT_EQ(WaterCheck::inRadius(map, {170, 10}, 25), WaterClass::Shallow);

    WaterState state;
    state.update(map, {60, 10}, 0);
    EXPECT_TRUE(state.inDeepWater && state.inShallowWater && state.inWater);
    state.update(map, {500, 10}, 0);
    EXPECT_FALSE(state.inWater || state.onRaft);

    Body raft(nullptr, BodyMaterial::Raft);
    raft.addBox(0, 0, 40, 40);
    map.add(&raft);
    EXPECT_EQ(WaterCheck::at(map, {10, 10}), WaterClass::Raft);
    state.update(map, {10, 10}, 0);
    EXPECT_TRUE(state.onRaft);
    EXPECT_FALSE(state.inDeepWater || state.inShallowWater || state.inWater) << "a raft covers the water";
    EXPECT_EQ(state.raft, nullptr) << "the raft body's owner";
}

TEST(Tileset, EveryTileHasItsOwnPicture) {
    ASSERT_EQ(tileset1.tiles.size(), 62u);
    for (size_t i = 0; i < tileset1.tiles.size(); ++i) {
        ASSERT_NE(tileset1.tiles[i].art, nullptr) << i;
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(tileset1.tiles[i].art, tileset1.tiles[j].art) << i << " and " << j;
    }
}
