/*
 * Checks what a ground tile is made of at a point, how water tiles split into deep, shallow and
 * land boxes, and how bodies in a map turn into a water class. The expected values belong to the
 * shared tileset1 and the boxes kept by tile id, so a change to either shows up here. The box
 * tests narrow down step by step: counts per tile, then exact lists, then a scan that compares the
 * boxes with the tile's own material. The water test builds its own map and bodies and needs no
 * tiles.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "game/world/Body.h"
#include "game/world/Map.h"
#include "game/world/TileWaterBoxes.h"
#include "game/world/Tilemap.h"
#include "game/world/Tileset.h"
#include "game/world/WaterCheck.h"
#include "game/world/WaterState.h"

// Each row asks for the material at one point of a tile, with uv running from 0 to 1 rightwards
// and downwards. Ids outside the tileset, here -1 and 62, must answer None rather than read past
// the tiles. The rim rows are exact: on tile 21 the water circle is centred on (1, 1) with radius
// 0.75, so (0.25, 1) lies right on it and counts as grass.
TEST(Tileset, ShapeMaterials) {
    struct Case {
        int tile;
        Vector2 uv;
        Material m;
    } cases[] = {
        {27, {0.5f, 0.5f}, Material::Water},
        {27, {0.0f, 0.9f}, Material::Water},
        {62, {0.5f, 0.5f}, Material::None},
        {-1, {0.5f, 0.5f}, Material::None},
        {9, {0.5f, 0.5f}, Material::Path},
        {9, {0.1f, 0.5f}, Material::Grass},
        {9, {0.18f, 0.5f}, Material::Path},
        {8, {0.5f, 0.82f}, Material::Path},
        {25, {0.2f, 0.5f}, Material::Grass},
        {25, {0.25f, 0.5f}, Material::Water},
        {24, {0.9f, 0.5f}, Material::Grass},
        {26, {0.41f, 0.45f}, Material::Grass},
        {26, {0.9f, 0.9f}, Material::Water},
        {21, {0.9f, 0.9f}, Material::Water},
        {21, {0.1f, 0.1f}, Material::Grass},
        // Exactly on a quarter circle's rim is outside it.
        {21, {0.25f, 1.0f}, Material::Grass},
        {23, {0.25f, 0.0f}, Material::Water},
        {23, {0.1f, 0.1f}, Material::Grass},
        {23, {0.5f, 0.5f}, Material::Water},
        {7, {0.5f, 0.0f}, Material::Path},
        {32, {0.5f, 0.5f}, Material::Sand},
        {50, {0.5f, 0.5f}, Material::Snow},
        {61, {0.5f, 0.5f}, Material::Airfield},
        {9, {0.9f, 0.5f}, Material::Grass},
        // Tile 7 bends its band round the top-left corner, tile 2 round the bottom-right.
        {7, {0.6f, 0.6f}, Material::Grass},
        {7, {0.1f, 0.1f}, Material::Grass},
        {2, {0.5f, 0.5f}, Material::Path},
        // Tile 6 bends it round the top-right corner, tile 3 round the bottom-left.
        {6, {0.5f, 0.1f}, Material::Path},
        {6, {0.9f, 0.5f}, Material::Path},
        {6, {0.1f, 0.9f}, Material::Grass},
        {3, {0.5f, 0.9f}, Material::Path},
        {3, {0.1f, 0.5f}, Material::Path},
        {3, {0.9f, 0.1f}, Material::Grass},
        // Grass only within a quarter tile of the corner: tile 23's top-left, tile 30's bottom-right.
        {23, {0.3f, 0.3f}, Material::Water},
        {30, {0.9f, 0.9f}, Material::Grass},
        {30, {0.7f, 0.7f}, Material::Water},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the message names the row, which
    // the line number alone can't do.
    for (Case const& c : cases)
        EXPECT_EQ(tileset1.material(c.tile, c.uv), c.m) << "tile " << c.tile << " at " << c.uv.x << "," << c.uv.y;
}

TEST(Tilemap, InsideAndMaterialAtWorldPoints) {
    Tilemap map(tileset1);
    // Two columns and one row of 256-unit tiles: tile 9 covers x from 0 up to 256, and tile 27 the
    // rest up to 512.
    map.create({2, 1}, {256, 256}, {9, 27});
    EXPECT_EQ(map.worldSize, Vector2(512, 256));
    EXPECT_TRUE(map.inside({0, 0}));
    EXPECT_FALSE(map.inside({512, 10})) << "x at the width is outside";
    // Half a unit left of the map would truncate to column 0, so the test for inside has to look
    // at the sign before any rounding to a cell.
    EXPECT_FALSE(map.inside({-0.5f, 10}));
    // 300 / 256 rounds down to column 1 of row 0, hence index 1.
    EXPECT_EQ(map.getTileIndex({300, 10}), 1);
    EXPECT_EQ(map.getMaterial({128, 128}), Material::Path);
    // The point becomes a uv within its own tile: 25 / 256 is about 0.1, left of tile 9's path,
    // while 128 / 256 = 0.5 above is in the middle of it.
    EXPECT_EQ(map.getMaterial({25, 128}), Material::Grass);
    EXPECT_EQ(map.getMaterial({400, 10}), Material::Water);
}

// Plain ground has one land box and tile 27 one deep box, while shore tiles mix all three kinds.
// Some valid ids, such as 19, 23 and 60, have no boxes at all, and an id far out of range, 999,
// gets the same empty record instead of an error.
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
    // The box starts 16 units above the tile and ends at its bottom edge, since -16 + 272 = 256.
    EXPECT_EQ(tileWaterBoxes(28).deep[0], (Box{0, -16, 128, 272}));
    // Comparing addresses tells a kept record from an equal one built anew.
    EXPECT_EQ(&tileWaterBoxes(16), &tileWaterBoxes(16)) << "built once and kept";
}

namespace {
// "(x, y, w, h); (x, y, w, h)" or "none".
std::vector<Box> boxList(std::string_view text) {
    std::vector<Box> out;
    // Each opening bracket starts one box, so "none" gives an empty list. The search goes on one
    // past the last bracket, or it would find the same one for ever.
    for (size_t at = text.find('('); at != std::string_view::npos; at = text.find('(', at + 1)) {
        Box b;
        // sscanf needs a terminated string, which a string_view doesn't promise, hence the copy.
        // It returns the number of values read, so a mistyped row fails here and not only as an
        // odd difference in the lists.
        EXPECT_EQ(std::sscanf(std::string(text.substr(at)).c_str(), "(%f, %f, %f, %f)", &b.x, &b.y, &b.w, &b.h), 4);
        out.push_back(b);
    }
    return out;
}
}

// The lists are compared in order, so reordering a tile's boxes fails even when they cover the
// same area. Tile 25 reads most easily: land from x = 0 to 64, shallow to 112 and deep to 256,
// which together fill the tile's width. Tiles 19 and 23 are left out because they have no boxes.
TEST(TileWaterBoxes, EveryWaterTileHasItsOwnBoxes) {
    struct Row {
        uint16_t tile;
        char const* deep;
        char const* shallow;
        char const* land;
    } rows[] = {
        {16, "(0, 0, 128, 96); (0, 96, 96, 48)",
         "(128, 0, 64, 80); (128, 80, 48, 16); (96, 96, 64, 16); (96, 112, 48, 32); (0, 144, 112, 32); (0, 176, 32, "
         "16); (112, 144, 16, 16)",
         "(192, 0, 64, 80); (176, 80, 80, 16); (160, 96, 96, 16); (144, 112, 112, 32); (128, 144, 128, 16); (112, 160, "
         "144, 16); (32, 176, 224, 16); (0, 192, 256, 64)"},
        {17, "(112, 0, 144, 80); (144, 80, 112, 48)",
         "(64, 0, 48, 80); (112, 80, 32, 64); (80, 80, 32, 32); (144, 128, 112, 32); (192, 160, 64, 32); (160, 160, "
         "32, 16); (96, 112, 16, 16)",
         "(0, 0, 64, 80); (0, 112, 96, 32); (0, 80, 80, 32); (0, 144, 144, 16); (0, 160, 160, 16); (0, 176, 192, 16); "
         "(0, 192, 256, 64); (96, 128, 16, 16)"},
        {18, "(0, 0, 256, 128)", "(0, 128, 256, 64)", "(0, 192, 256, 64)"},
        {20, "(0, 128, 64, 128); (64, 160, 64, 96)",
         "(0, 64, 64, 64); (64, 80, 32, 80); (96, 96, 32, 64); (128, 112, 32, 144); (160, 128, 16, 128); (176, 208, "
         "16, 48)",
         "(0, 0, 256, 64); (64, 64, 192, 16); (96, 80, 160, 16); (128, 96, 128, 16); (160, 112, 96, 16); (176, 128, "
         "80, 80); (192, 208, 64, 48)"},
        {21, "(144, 128, 112, 128); (112, 144, 32, 112)",
         "(144, 64, 112, 64); (112, 96, 32, 48); (48, 176, 64, 80); (80, 128, 32, 48); (64, 160, 16, 16); (96, 112, "
         "16, 16); (128, 80, 16, 16)",
         "(0, 0, 256, 64); (0, 64, 144, 16); (0, 80, 128, 16); (0, 96, 112, 16); (0, 112, 96, 16); (0, 128, 80, 32); "
         "(0, 160, 64, 16); (0, 176, 48, 80)"},
        {22, "(0, 112, 256, 144)", "(0, 64, 256, 48)", "(0, 0, 256, 64)"},
        {24, "(0, 0, 144, 256)", "(144, 0, 48, 256)", "(192, 0, 64, 256)"},
        {25, "(112, 0, 144, 256)", "(64, 0, 48, 256)", "(0, 0, 64, 256)"},
        {26, "(208, 112, 48, 144); (208, 0, 48, 112); (0, 224, 176, 32)",
         "(0, 0, 208, 32); (128, 32, 80, 32); (176, 64, 32, 192); (0, 32, 128, 16); (0, 48, 48, 176); (48, 176, 128, "
         "48); (48, 144, 32, 32)",
         "(48, 48, 80, 16); (48, 64, 128, 80); (80, 144, 96, 32)"},
        {27, "(0, 0, 256, 256)", "none", "none"},
        {28, "(0, -16, 128, 272); (128, 128, 128, 128); (128, 80, 48, 48)",
         "(128, 0, 64, 80); (176, 80, 80, 48); (192, 48, 16, 32); (208, 64, 48, 16)",
         "(192, 0, 64, 48); (208, 48, 48, 16)"},
        {29, "(128, 0, 128, 256); (0, 128, 128, 128); (96, 96, 32, 32)",
         "(64, 0, 64, 96); (0, 64, 64, 64); (64, 96, 32, 32); (48, 48, 16, 16)", "(0, 0, 64, 48); (0, 48, 48, 16)"},
        {30, "(0, 0, 144, 256); (144, 0, 112, 144); (144, 144, 32, 32)",
         "(144, 176, 48, 80); (176, 144, 80, 32); (192, 176, 64, 16); (192, 192, 16, 16)",
         "(208, 192, 48, 16); (192, 208, 64, 48)"},
        {31, "(0, 0, 256, 112); (128, 112, 128, 144); (96, 112, 32, 32)",
         "(0, 112, 96, 32); (64, 144, 64, 112); (0, 144, 64, 48); (48, 192, 16, 16)",
         "(0, 192, 48, 16); (0, 208, 64, 48)"},
    };
    for (Row const& row : rows) {
        TileWaterBoxes const& r = tileWaterBoxes(row.tile);
        // The record holds spans, which have no equality of their own, so they are copied into
        // vectors to compare and print them.
        EXPECT_EQ(std::vector<Box>(r.deep.begin(), r.deep.end()), boxList(row.deep)) << "deep, tile " << row.tile;
        EXPECT_EQ(std::vector<Box>(r.shallow.begin(), r.shallow.end()), boxList(row.shallow))
            << "shallow, tile " << row.tile;
        EXPECT_EQ(std::vector<Box>(r.land.begin(), r.land.end()), boxList(row.land)) << "land, tile " << row.tile;
    }
    // Samples of grass, sand and snow tiles, which must be one land box over the full 256 by 256.
    for (uint16_t tile : {0, 7, 15, 32, 37, 40, 47, 48, 59}) {
        TileWaterBoxes const& r = tileWaterBoxes(tile);
        EXPECT_TRUE(r.deep.empty() && r.shallow.empty()) << tile;
        EXPECT_EQ(std::vector<Box>(r.land.begin(), r.land.end()), (std::vector<Box>{{0, 0, 256, 256}})) << tile;
    }
}

// The boxes lie on a 16-unit grid, so the centres of 4-unit cells see every box.
TEST(TileWaterBoxes, EachTileWithBodiesIsCoveredOnceAndSwimsOnlyOverItsWater) {
    // Runs through all 62 ids of tileset1.
    for (uint16_t tile = 0; tile < 62; ++tile) {
        TileWaterBoxes const& r = tileWaterBoxes(tile);
        // A tile without boxes would otherwise count each of its 64 x 64 = 4096 sample points as a
        // gap.
        if (r.deep.empty() && r.shallow.empty() && r.land.empty())
            continue;
        // Totals are checked once per tile, so a misplaced box gives a single failure with its
        // size and not one for each point.
        int gaps = 0, overlaps = 0, deepOnLand = 0;
        // The samples are 2, 6, 10 and so on up to 254. None falls on a multiple of 16, so it
        // doesn't matter which of two touching boxes owns their shared edge.
        for (int y = 2; y < 256; y += 4)
            for (int x = 2; x < 256; x += 4) {
                Vector2 const p{float(x), float(y)};
                int lists = 0;
                bool deep = false;
                for (std::span<Box const> const* list : {&r.deep, &r.shallow, &r.land})
                    for (Box const& b : *list)
                        if (b.contains(p)) {
                            // Counts boxes, not kinds, so two deep boxes on top of each other are
                            // an overlap as well.
                            ++lists;
                            deep = deep || list == &r.deep;
                        }
                gaps += lists == 0;
                overlaps += lists > 1;
                // Dividing by 256 turns the point into the uv that material() takes. Shallow boxes
                // aren't held to this, so they may reach over ground.
                deepOnLand += deep && tileset1.material(tile, p / 256.0f) != Material::Water;
            }
        EXPECT_EQ(gaps, 0) << "tile " << tile;
        EXPECT_EQ(overlaps, 0) << "tile " << tile;
        EXPECT_EQ(deepOnLand, 0) << "tile " << tile << ": deep water where its picture shows ground";
    }
}

namespace {
// The body has no owner. The caller must keep it alive while a map uses it, as the map is given
// only a plain pointer.
std::unique_ptr<Body> water(BodyMaterial m, Box box) {
    auto b = std::make_unique<Body>(nullptr, m);
    b->addBox(box);
    return b;
}
}

// Deep water spans x from 0 to 100 and shallow from 50 to 150, so the points can pick deep alone,
// both, or neither. WaterCheck reduces what it finds to one class, while WaterState keeps a flag
// for each kind.
TEST(Water, CheckAndStateClassifyTheBodiesAtAPoint) {
    Map map;
    auto deep = water(BodyMaterial::DeepWater, {0, 0, 100, 100});
    auto shallow = water(BodyMaterial::ShallowWater, {50, 0, 100, 100});
    map.addStatic(deep.get());
    map.addStatic(shallow.get());

    EXPECT_EQ(WaterCheck::at(map, {200, 10}), WaterClass::Dry);
    EXPECT_EQ(WaterCheck::at(map, {10, 10}), WaterClass::Deep);
    EXPECT_EQ(WaterCheck::at(map, {60, 10}), WaterClass::Shallow) << "shallow wins where both lie";
    // The point is 20 units right of the shallow box, within the radius of 25, but 70 from the
    // deep one.
    EXPECT_EQ(WaterCheck::inRadius(map, {170, 10}, 25), WaterClass::Shallow);

    WaterState state;
    state.update(map, {60, 10}, 0);
    // Both flags hold at the point that WaterCheck calls just Shallow.
    EXPECT_TRUE(state.inDeepWater && state.inShallowWater && state.inWater);
    // The same state is used again on purpose: an update must clear what the last one set.
    state.update(map, {500, 10}, 0);
    EXPECT_FALSE(state.inWater || state.onRaft);

    Body raft(nullptr, BodyMaterial::Raft);
    raft.addBox(0, 0, 40, 40);
    // The raft lies over the spot that was Deep above, so only its presence can change the answer.
    map.add(&raft);
    EXPECT_EQ(WaterCheck::at(map, {10, 10}), WaterClass::Raft);
    state.update(map, {10, 10}, 0);
    EXPECT_TRUE(state.onRaft);
    EXPECT_FALSE(state.inDeepWater || state.inShallowWater || state.inWater) << "a raft covers the water";
    // The pointer is null although the unit is on a raft, so onRaft is what tells whether there is
    // one.
    EXPECT_EQ(state.raft, nullptr) << "the raft body's owner";
}

// Compares each pair of tiles once by pointer, so two tiles sharing one picture fail, while
// separate but identical pictures would pass.
TEST(Tileset, EveryTileHasItsOwnPicture) {
    ASSERT_EQ(tileset1.tiles.size(), 62u);
    for (size_t i = 0; i < tileset1.tiles.size(); ++i) {
        ASSERT_NE(tileset1.tiles[i].art, nullptr) << i;
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(tileset1.tiles[i].art, tileset1.tiles[j].art) << i << " and " << j;
    }
}

// A shape doesn't settle a tile's water boxes: tiles 23 and 29 both have shape 11, yet only 29 has
// boxes. Changing a shape here therefore leaves the box lists to be checked on their own.
TEST(Tileset, EachTileHasItsShape) {
    // By tile id: green, water, then 16 sand, 12 snow and 2 airfield tiles.
    std::vector<int> shapes = {1,  1, 19, 20, 1, 1, 18, 17, 16, 15, 16, 15, 16, 15, 16, 15,
                               10, 9, 5,  13, 8, 7, 4,  11, 3,  2,  6,  0,  12, 11, 14, 13};
    // insert takes the count first and then the value: ids 32 to 47 get shape 21, 48 to 59 shape
    // 22, and 60 and 61 shape 23.
    shapes.insert(shapes.end(), 16, 21);
    shapes.insert(shapes.end(), 12, 22);
    shapes.insert(shapes.end(), 2, 23);
    // ASSERT stops the test on a wrong size, so the loop can't index past the end of the tiles.
    ASSERT_EQ(tileset1.tiles.size(), shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i)
        EXPECT_EQ(tileset1.tiles[i].shape, shapes[i]) << "tile " << i;
}
