/*
 * Checks the slice table, its names and its hotspots, three arrays that share one numbering. The
 * named constants are entries of the table itself, so indexOf() can turn one into its position and
 * from there reach its name. Some tests sweep the whole table for rules that hold for any art,
 * others pin the sizes and hotspots of chosen frames.
 */
#include "game/data/Slices.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Subtracts addresses, so the slice must be an element of the table. A copy of one would give a
// meaningless number.
int indexOf(Slice const& slice) { return int(&slice - Slices::table); }

TEST(SliceTable, HoldsEveryNameOnceWithItsConstant) {
    std::set<std::string> names;
    for (int i = 0; i < Slices::count; ++i) {
        std::string name = Slices::names[i];
        EXPECT_NE(name.find("::"), std::string::npos) << name;
        // insert() reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
    }
    // The exact count is pinned, so adding or removing a slice means changing this number too.
    EXPECT_EQ(Slices::count, 833);
    struct Case {
        Slice const& slice;
        char const* name;
    } const cases[] = {
        {Slices::legacy::alien_frame_8, "legacy::alien_frame_8"},
        {Slices::legacy::Robot_frame_0, "legacy::Robot_frame_0"},
        {Slices::tileset::water16, "tileset::water16"},
        {Slices::fx::explosion_05_splat, "fx::explosion_05_splat"},
        {Slices::redo::icon_grenade, "redo::icon_grenade"},
        {Slices::ui::white16, "ui::white16"},
    };
    for (Case const& c : cases)
        EXPECT_STREQ(Slices::names[indexOf(c.slice)], c.name);
}

// A slice must fit its atlas layer, and its trimmed part must fit the source frame. For
// alien_frame_8, 2012 + 32 = 2044 stays within 2048 across, and 2 + 64 = 66 within the frame's 68
// rows.
TEST(SliceTable, EverySliceLiesInsideItsLayerAndFrame) {
    for (int i = 0; i < Slices::count; ++i) {
        Slice const& s = Slices::table[i];
        SCOPED_TRACE(Slices::names[i]);
        EXPECT_GE(s.page, 0);
        // Pages count from 0, so four layers allow 0 to 3.
        EXPECT_LT(s.page, atlas.textureCount);
        EXPECT_GT(s.width, 0);
        EXPECT_GT(s.height, 0);
        EXPECT_GE(s.atlasX, 0);
        EXPECT_GE(s.atlasY, 0);
        EXPECT_LE(s.atlasX + s.width, atlas.textureSize.x);
        EXPECT_LE(s.atlasY + s.height, atlas.textureSize.y);
        EXPECT_GE(s.trimX, 0);
        EXPECT_GE(s.trimY, 0);
        EXPECT_LE(s.trimX + s.width, s.sourceWidth);
        EXPECT_LE(s.trimY + s.height, s.sourceHeight);
    }
    EXPECT_EQ(atlas.textureCount, 4);
    EXPECT_EQ(atlas.textureSize.x, 2048);
    EXPECT_EQ(atlas.textureSize.y, 2048);
}

TEST(SliceTable, KeepsTheFramesOtherCodeMeasures) {
    Slice const& alien = Slices::legacy::alien_frame_8;
    EXPECT_EQ(alien.sourceWidth, 34);
    EXPECT_EQ(alien.sourceHeight, 68);
    // The 34 x 68 frame loses two columns on the right, two rows at the top and two at the bottom,
    // which leaves 32 x 64.
    EXPECT_EQ(alien.trimX, 0);
    EXPECT_EQ(alien.trimY, 2);
    EXPECT_EQ(alien.width, 32);
    EXPECT_EQ(alien.height, 64);
    EXPECT_EQ(alien.atlasX, 2012);
    EXPECT_EQ(alien.atlasY, 1);
    EXPECT_EQ(alien.page, 0);

    struct Size {
        Slice const& slice;
        int w, h;
    } const untrimmed[] = {
        {Slices::ui::white16, 16, 16},
        {Slices::legacy::map_frame_0, 800, 600},
        {Slices::legacy::mainmenu02_title_frame_0, 512, 91},
        {Slices::legacy::playmenu_padding_left_frame_1, 4, 59},
        {Slices::legacy::caption_left_frame_0, 8, 4},
        {Slices::legacy::bubble_out_frame_0, 51, 52},
        {Slices::tileset::green01, 256, 256},
    };
    // A slice as large as its source leaves no room for a trim offset, given the bounds the sweep
    // above checks.
    for (Size const& s : untrimmed) {
        SCOPED_TRACE(Slices::names[indexOf(s.slice)]);
        EXPECT_EQ(s.slice.sourceWidth, s.w);
        EXPECT_EQ(s.slice.sourceHeight, s.h);
        EXPECT_EQ(s.slice.width, s.w);
        EXPECT_EQ(s.slice.height, s.h);
    }
    // Only the source size is held here, so the board's art may be trimmed differently.
    EXPECT_EQ(Slices::legacy::board_frame_0.sourceWidth, 288);
    EXPECT_EQ(Slices::legacy::board_frame_0.sourceHeight, 160);
}

// Neighbouring frames such as recruit 15 and 16 have different hotspots, so a lookup that is off
// by one shows up. The grenade's zero is a real entry of the table, not a failed lookup.
TEST(SliceTable, HotspotFollowsTheSliceItBelongsTo) {
    struct Case {
        Slice const* slice;
        float x, y;
    } const cases[] = {
        {&Slices::legacy::alien_frame_8, -18, -17},       {&Slices::legacy::alien_frame_0, -17, -22},
        {&Slices::legacy::recruit_frame_15, -30, -32},    {&Slices::legacy::recruit_frame_16, -32, -32},
        {&Slices::legacy::recruit_frame_80, -18, -16},    {&Slices::legacy::Robot_frame_14, -42, -33},
        {&Slices::legacy::sheep_frame_28, -37, -36},      {&Slices::legacy::car01_frame_3, -34, -25},
        {&Slices::legacy::tank_turret_frame_8, -16, -38}, {&Slices::legacy::grenade_frame_7, 0, 0},
        {&Slices::legacy::tombstone_frame_12, -26, -54},  {&Slices::legacy::manor_frame_0, -256, -224},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(Slices::names[indexOf(*c.slice)]);
        SliceHotspot h = Slices::hotspot(c.slice);
        EXPECT_EQ(h.x, c.x);
        EXPECT_EQ(h.y, c.y);
    }
    // Cars of both models share their hotspots direction by direction.
    for (int i = 0; i < 16; ++i) {
        // -1 stands for a name not found. The frame number is only known at run time, so the
        // slices are sought by their full names, and frame_1 can't match frame_10.
        int car01 = -1, car02 = -1;
        for (int k = 0; k < Slices::count; ++k) {
            std::string name = Slices::names[k];
            if (name == "legacy::car01_frame_" + std::to_string(i))
                car01 = k;
            if (name == "legacy::car02_frame_" + std::to_string(i))
                car02 = k;
        }
        // Both must be found before they serve as indexes below.
        ASSERT_GE(car01, 0);
        ASSERT_GE(car02, 0);
        EXPECT_EQ(Slices::hotspots[car01].x, Slices::hotspots[car02].x);
        EXPECT_EQ(Slices::hotspots[car01].y, Slices::hotspots[car02].y);
    }
}

TEST(SliceTable, HotspotOfASliceOutsideTheTableIsZero) {
    // The copy has the same contents but another address, which shows that the lookup goes by
    // address and not by value.
    Slice copy = Slices::legacy::alien_frame_8;
    SliceHotspot h = Slices::hotspot(&copy);
    EXPECT_EQ(h.x, 0);
    EXPECT_EQ(h.y, 0);
    h = Slices::hotspot(nullptr);
    EXPECT_EQ(h.x, 0);
    EXPECT_EQ(h.y, 0);
}

} // namespace
