/*
 * Holds a hand-kept table of level graphics as plain constants and hands it out as one read-only
 * list. The table is split into functions by theme, each returning a run of entries whose ids
 * carry on where the previous run stopped. The first request for the list joins the runs in that
 * order, and later requests get the same object. Nothing sorts or checks the entries, so the id
 * order rests on how the rows and the runs are written. Some rows point at others by id, for a
 * ruin or a carry icon, so renumbering a row means following those references too.
 */
#include "tools/assetgen/VariantList.h"

namespace {

using Boxes = std::vector<std::array<float, 4>>;

// Each entry: id, name, picture, hotspot, size factor, boxes, destroyed picture, carry icon.

std::vector<VariantEntry> buildings() {
    // The last number in the first nine rows is the id of the ruin in cloudsAndRuins(), 123 above
    // the building's own: 57 + 123 = 180, up to 65 + 123 = 188. The saucers leave it out and so
    // keep the default 0; their wrecks are ordinary entries with boxes of their own. Boxes of one
    // building may be stacked to follow its outline: the Manor's start at y -32, 16 and 48, each
    // where the one before ends (-32 + 48 = 16, 16 + 32 = 48).
    return {
        {57,
         "Manor",
         "manor_frame_0",
         -256,
         -224,
         1,
         {{-105, -32, 224, 48}, {-106, 16, 197, 32}, {-80, 48, 144, 32}},
         180},
        {58,
         "Hut",
         "hut_frame_0",
         -128,
         -80,
         1.4f,
         {{-91.428566f, 22.857141f, 159.99998f, 34.285713f}, {-66.428566f, -45.714283f, 127.142845f, 68.57143f}},
         181},
        {59,
         "IceHut",
         "ice_hut_frame_0",
         -144,
         -112,
         1,
         {{-96, -16, 192, 32}, {-80, 16, 144, 16}, {-64, 32, 64, 16}},
         182},
        {60,
         "RedIceHut",
         "ice_hut_red_frame_0",
         -128,
         -112,
         1,
         {{-80, -16, 192, 32}, {-64, 16, 128, 16}, {-48, 32, 48, 16}},
         183},
        {61, "MetalHut", "metal_hut_frame_0", -96, -64, 1, {{-64, -16, 96, 57}, {32, -16, 58, 32}}, 184},
        {62,
         "MetalBarn",
         "metal_barn_frame_0",
         -208,
         -160,
         1,
         {{-112, -32, 240, 64}, {-112, 32, 208, 16}, {-112, 48, 192, 16}, {-96, 64, 160, 16}},
         185},
        {63, "MountainChalet", "mountain_chalet_frame_0", -144, -144, 1, {{-86, 0, 192, 48}, {-64, 48, 128, 32}}, 186},
        {64,
         "FactoryHall",
         "hall_01_frame_0",
         -219,
         -105,
         1.3f,
         {{-73.84615f, -86.15384f, 86.15384f, 24.615383f},
          {-110.769226f, -61.53846f, 209.23076f, 86.15384f},
          {98.46153f, -36.923077f, 49.230766f, 86.15384f},
          {-73.84615f, 24.615383f, 172.30768f, 24.615383f},
          {-24.615383f, 49.230766f, 147.6923f, 12.307692f},
          {0, 61.53846f, 110.769226f, 12.307692f},
          {24.615383f, 73.84615f, 61.53846f, 12.307692f},
          {-123.07692f, -36.923077f, 12.307692f, 49.230766f}},
         187},
        {65,
         "SmallHall",
         "small_hall_frame_0",
         -208,
         -152,
         1,
         {{-119, -131, 239, 147}, {-119, 16, 144, 16}, {-119, 32, 96, 16}},
         188},
        {66, "Saucer", "saucer_frame_0", -288, -160, 1, {{-191, -82, 385, 248}}},
        {67,
         "SaucerWreck",
         "saucer_wreck_frame_0",
         -232,
         32,
         1,
         {{-189, 96, 369, 67}, {-93, 34, 71, 62}, {-178, 64, 85, 32}, {48, 43, 100, 53}}},
        {68, "GoldenSaucer", "saucer_gold_frame_0", -288, -160, 1, {{-208, -96, 416, 272}}},
        {69,
         "GoldenSaucerWreck",
         "saucer_gold_wreck_frame_0",
         -207,
         16,
         1,
         {{-170, 128, 346, 45}, {-144, 96, 304, 32}, {-96, 48, 224, 48}}},
    };
}

// Every wall piece keeps size factor 1 and has at least one box. The boxes decide where
// neighbouring pieces meet, since walls leave `line` at its default. Changing a width or height
// here therefore opens or closes gaps in a row of walls, even though the picture stays the same.
std::vector<VariantEntry> walls() {
    // A corner needs two boxes to make its L shape, and they share an edge without overlapping. In
    // WallCornerUpperLeft the upright box runs from x -17 to -17 + 28 = 11, where the second box
    // starts; both begin at y -13, but the first is 63 high and the second 37. If one box is
    // moved, the other has to follow or a gap appears inside the corner.
    return {
        {70, "WallHorizontal1", "wall_horizontal_1_frame_0", 0, 0, 1, {{-2, 1, 255, 37}}},
        {71, "WallHorizontal2", "wall_horizontal_2_frame_0", 0, 0, 1, {{-1, 2, 255, 37}}},
        {72, "WallHorizontalLeft", "wall_horizontal_left_frame_0", -66, -19, 1, {{-31, -19, 54, 46}}},
        {73, "WallHorizontalRight", "wall_horizontal_right_frame_0", -28, -21, 1, {{-30, -16, 62, 44}}},
        {74, "WallVerticalTop", "wall_vertical_top_frame_0", -64, -24, 1, {{-20, -10, 33, 60}}},
        {75, "WallVerticalBottom", "wall_vertical_bottom_frame_0", -50, 0, 1, {{-11, -2, 28, 74}}},
        {76, "WallVertical", "wall_vertical_frame_0", 0, 0, 1, {{39, -2, 28, 248}}},
        {77, "WallCornerUpperLeft", "wall_corner_ul_frame_0", -58, -21, 1, {{-17, -13, 28, 63}, {11, -13, 28, 37}}},
        {78, "WallCornerUpperRight", "wall_corner_ur_frame_0", -40, -17, 1, {{-40, -12, 58, 39}, {-10, 27, 28, 21}}},
        {79, "WallCornerLowerLeft", "wall_corner_ll_frame_0", -57, 0, 1, {{-22, 0, 39, 74}, {17, 27, 21, 47}}},
        {80, "WallCornerLowerRight", "wall_corner_lr_frame_0", -48, 0, 1, {{-20, 0, 34, 73}, {-48, 30, 28, 43}}},
    };
}

// These rows stop after the size factor, so their box list is empty and they give the object
// nothing to collide with. Hotspots may be fractions, as the field is a float: -7.5 is kept as it
// is and not rounded.
std::vector<VariantEntry> shadowsAndStains() {
    // The stains come in three colours of four pictures each. The number in the name counts from 1
    // and the one in the picture from 0, so GreenStain1 shows blood_green_frame_0 and GreenStain4
    // shows blood_green_frame_3. Each picture has its own hotspot, so swapping two pictures means
    // swapping their hotspots as well.
    return {
        {81, "GrenadeShadow", "blob_grenade_frame_0", -19, -1, 1},
        {82, "RocketShadow", "blob_rocket_frame_0", -15, 5, 1},
        {83, "GreenStain1", "blood_green_frame_0", -8, -7.5f, 1},
        {84, "GreenStain2", "blood_green_frame_1", -5, -5, 1},
        {85, "GreenStain3", "blood_green_frame_2", -14.5f, -13.5f, 1},
        {86, "GreenStain4", "blood_green_frame_3", -39.5f, -44, 1},
        {87, "RedStain1", "blood_red_frame_0", -8, -8.5f, 1},
        {88, "RedStain2", "blood_red_frame_1", -5, -5, 1},
        {89, "RedStain3", "blood_red_frame_2", -13.5f, -14.5f, 1},
        {90, "RedStain4", "blood_red_frame_3", -39.5f, -44, 1},
        {91, "PinkStain1", "blood_pink_frame_0", -8, -8, 1},
        {92, "PinkStain2", "blood_pink_frame_1", -5, -5, 1},
        {93, "PinkStain3", "blood_pink_frame_2", -13, -12, 1},
        {94, "PinkStain4", "blood_pink_frame_3", -40, -34, 1},
        {95, "RobotShadow", "blob_robot_frame_0", -15, 15, 2.0f},
        {96, "TombstoneShadow", "blob_tombstone_frame_0", -18, -8, 1.5f},
        {97, "SheepShadow", "blob_sheep_frame_0", -18, -1, 1.5f},
        {98, "VehicleShadow", "blob_vehicle_frame_0", -34, -18, 1.8f},
        {99, "TankShadow", "blob_tank_frame_0", -32, -16, 1.7f},
        {100, "RecruitShadow", "blob_recruit_frame_0", -18, -1, 1.5f},
        {101, "AlienShadow", "blob_alien_frame_0", -15, 17, 1.2f},
        {102, "BrainShadow", "blob_brain_frame_0", -15, 20, 1},
        {103, "SaucerShadow", "blob_saucer_frame_0", -32, -19, 1},
        {104, "PlaneShadow", "blob_plane_frame_0", -60, -38, 1},
        {105, "DebrisShadow", "blob_debris_frame_0", -30, -20, 0.7f},
        {106, "LaserShadow", "blob_laser_frame_0", -27, 17, 0.6f},
    };
}

// Carpet, laser hole, explosion smudges twice, road lines, mud holes, splashes.
std::vector<VariantEntry> groundDecals() {
    // Ids 112 to 114 repeat the pictures, hotspots and size factors of 109 to 111 under their own
    // ids and names. A hotspot changed for one smudge has to be changed in its twin too, or the
    // same picture sits differently in the two variants. None of these rows has boxes.
    return {
        {107, "Carpet", "carpet_frame_0", 0, 0, 1},
        {108, "LaserHole", "laser_hole_frame_0", -9, -9, 1},
        {109, "ExplosionSmudge1", "explosion_smudge_frame_0", -79, -78, 1},
        {110, "ExplosionSmudge2", "explosion_smudge_frame_1", -80, -78, 1},
        {111, "ExplosionSmudge3", "explosion_smudge_frame_2", -62, -61, 1},
        {112, "LastingExplosionSmudge1", "explosion_smudge_frame_0", -79, -78, 1},
        {113, "LastingExplosionSmudge2", "explosion_smudge_frame_1", -80, -78, 1},
        {114, "LastingExplosionSmudge3", "explosion_smudge_frame_2", -62, -61, 1},
        {115, "RoadLine1", "road_line_frame_0", 0, 0, 0.8f},
        {116, "RoadLine2", "road_line_frame_1", 0, 0, 0.8f},
        {117, "RoadLine3", "road_line_frame_2", 0, 0, 0.8f},
        {118, "RoadLine4", "road_line_frame_3", 0, 0, 0.8f},
        {119, "VerticalRoadLine1", "road_line_vertical_frame_0", 0, 0, 1.4f},
        {120, "VerticalRoadLine2", "road_line_vertical_frame_1", 0, 0, 1.4f},
        {121, "VerticalRoadLine3", "road_line_vertical_frame_2", 0, 0, 1.4f},
        {122, "VerticalRoadLine4", "road_line_vertical_frame_3", 0, 0, 1.4f},
        {123, "MudHole1", "mud_holes_frame_0", -32, -16, 1},
        {124, "MudHole2", "mud_holes_frame_1", -48, -17, 1},
        {125, "MudHole3", "mud_holes_frame_2", -28, -16, 1},
        {126, "MudHole4", "mud_holes_frame_3", -32, -30, 1},
        {127, "MudHole5", "mud_holes_frame_4", -27, -18, 1},
        {128, "MudHole6", "mud_holes_frame_5", -41, -21, 1},
        {129, "RecruitSplash1", "water_splash_recruit_frame_0", -25, -19, 1},
        {130, "RecruitSplash2", "water_splash_recruit_frame_1", -24, -19, 1},
    };
}

// All of these entries have boxes. A tree's box is much smaller than the reach of its hotspot:
// Tree4 has its hotspot at -258, -211, while its box covers only x -25 to 18 and y 0 to 80.
std::vector<VariantEntry> vehiclesAndTrees() {
    // Both car colours use this one box, x -24 to 26 and y -17 to 24, along with the same hotspot.
    // An edit here changes the two cars together.
    Boxes const carBox{{-24, -17, 50, 41}};
    return {
        // Cars and the tank.
        {131, "WhiteCar", "car02_frame_0", -27, -32, 1, carBox},
        {132, "OrangeCar", "car01_frame_0", -27, -32, 1, carBox},
        {133, "Tank", "tank_frame_0", -28, -24, 1, {{-22.35294f, -25.882353f, 44.70588f, 57.647057f}}},
        // Trees.
        {134, "Tree1", "tree01miniboro_frame_0", -112, -64, 1, {{-49, 0, 96, 64}}},
        {135, "Tree2", "tree02brushwood_frame_0", -140, -48, 1, {{-56, -16, 112, 64}}},
        {136, "Tree3", "tree03alej_frame_0", -160, -139, 1, {{-25, -35, 48, 64}}},
        {137, "Tree4", "tree04boro_frame_0", -258, -211, 1, {{-25, 0, 43, 80}}},
        {138, "Tree5", "tree05megaboro_frame_0", -240, -224, 1, {{-40, -1, 112, 75}}},
        {139, "Tree6", "tree06duby_frame_0", -240, -194, 1, {{-54, -22, 56, 72}, {2, -22, 64, 48}}},
    };
}

// Sheep pen pieces, minefield sign and menhir.
std::vector<VariantEntry> pensAndStones() {
    // `line` is the last field and the values are given by position, so the two zeros before it,
    // for no ruin and no carry icon, can't be dropped. A piece's neighbour stands at this piece's
    // end less the neighbour's start: after a horizontal fence the next one is at 112 - (-122) =
    // 234, and a closed gate at 112 - (-116) = 228. The sign and the menhir leave `line` at 0, 0,
    // as they join nothing.
    return {
        // The fence and gate pieces meet where the levels lay them side by
        // side: 234 apart along a row, 233 down a column.
        {140,
         "SheepPenHorizontal",
         "sheep_pen_horizontal_frame_0",
         -159,
         -32,
         1,
         {{-126, -24, 250, 28}},
         0,
         0,
         {-122, 112}},
        {141,
         "SheepPenVertical",
         "sheep_pen_vertical_frame_0",
         -56,
         -247,
         1,
         {{-19.840057f, -216.81999f, 40, 241}},
         0,
         0,
         {-206, 27}},
        {142,
         "SheepPenGateOpen",
         "sheep_pen_gate_open_frame_0",
         -54,
         -36,
         1,
         {{-46, -25, 85, 35}, {20.75998f, 10.320023f, 21, 71}},
         0,
         0,
         {-39, 30}},
        {143,
         "SheepPenGateClosed",
         "sheep_pen_gate_closed_frame_0",
         -152,
         -53,
         1,
         {{-128, -25, 240, 42}},
         0,
         0,
         {-116, 98}},
        {144,
         "SheepPenGateOpenRight",
         "sheep_pen_gate_open_right_frame_0",
         -82,
         -36,
         1,
         {{-30.679993f, -26.479996f, 69, 29}},
         0,
         0,
         {-29, 26}},
        {145, "MinefieldSign", "minefield_sign_frame_0", -103, -68, 1, {{-38, -18, 78, 41}}},
        {146, "Menhir", "menhir_frame_0", -82, -38, 1, {{-44, -5, 86, 48}}},
    };
}

// Pictures of one kind that collide alike take a shared box list, while those that differ write
// theirs in the row. Each row copies the list into its own entry, so the local lists need not
// outlive the call.
std::vector<VariantEntry> smallProps() {
    // Lists that several pictures of one kind share.
    Boxes const tombstoneBox{{-16, -35, 32, 41}};
    // Used by mushrooms 3 to 5 only; the first two have boxes of their own, and Mushroom2 also has
    // a size factor of 0.7.
    Boxes const mushroomBox{{-12.469986f, -10.52002f, 23, 22}};
    // The box is already in world units at the size factor 0.6 of its rows: 40 × 0.6 gives the
    // whole number 24. It is stored on its own, so changing the factor in a row does not resize
    // it.
    Boxes const skullBox{{-21.66667f, -20.000004f, 40.000008f, 40.000008f}};
    // Lies off centre, from x -13.33 to 35 and y -25 to 13.33, and serves all three skeletons
    // although their hotspots differ by a few units.
    Boxes const skeletonBox{{-13.333336f, -25.000004f, 48.33334f, 38.33334f}};
    // Reaches further below the position than above it, from y -8.17 to 32.83, for all three
    // barrels.
    Boxes const barrelBox{{-19.169998f, -8.169983f, 41, 41}};
    // The tombstone pictures are not consecutive: names 1 to 4 use frames 8, 9, 17 and 18.
    // CarBattery is the one entry with a carry icon: its 0 fills the ruin field so that 174 lands
    // in the icon field, and 174 is the id of the row right after it.
    return {
        // Small props: tombstones, mushrooms, wagon, rose bushes, snowman, rocks, road sign, skulls, skeletons.
        {147, "Tombstone1", "tombstone_frame_8", -26, -54, 1, tombstoneBox},
        {148, "Tombstone2", "tombstone_frame_9", -26, -54, 1, tombstoneBox},
        {149, "Tombstone3", "tombstone_frame_17", -26, -54, 1, tombstoneBox},
        {150, "Tombstone4", "tombstone_frame_18", -26, -54, 1, tombstoneBox},
        {151, "Mushroom1", "mushroom_1_frame_0", -31, -20, 1, {{-14.139984f, -12.799973f, 25, 24}}},
        {152, "Mushroom2", "mushroom_2_frame_0", -48, -26, 0.7f, {{-13.900083f, -13.500019f, 31.428576f, 35.71429f}}},
        {153, "Mushroom3", "mushroom_3_frame_0", -32, -23, 1, mushroomBox},
        {154, "Mushroom4", "mushroom_4_frame_0", -32, -21, 1, mushroomBox},
        {155, "Mushroom5", "mushroom_5_frame_0", -32, -22, 1, mushroomBox},
        {156, "Wagon", "wagon_frame_0", -64, -48, 1, {{-32, -6, 90, 32}, {-7, 26, 48, 22}}},
        {157, "RoseBush", "rosebud_frame_0", -96, 0, 1, {{-47, 21, 53, 38}, {6, 9, 36, 30}}},
        {158, "BlackRoseBush", "rosebud_black_frame_0", -48, 0, 1, {{-28, 11, 56, 25}}},
        {159, "Snowman", "snowman_frame_0", -86, -55, 1, {{-29, -16, 61, 38}}},
        {160, "SmallRock1", "small_rock_01_frame_0", -50, -27, 1, {{-32, -16, 64, 36}}},
        {161, "SmallRock2", "small_rock_02_frame_0", -54, -31, 1, {{-34, -16, 67, 43}}},
        {162, "SmallRock3", "small_rock_03_frame_0", -88, -47, 1, {{-43, -13, 79, 45}}},
        {163, "SmallRock4", "small_rock_04_frame_0", -58, -33, 1, {{-32, -6, 64, 32}}},
        {164, "SmallRock5", "small_rock_05_frame_0", -42, -22, 1, {{-27, -5, 57, 26}}},
        {165, "RoadSign", "roadsign_frame_0", -139, -104, 0.7f, {{-29.042841f, -34.014286f, 57.142864f, 68.571434f}}},
        {166, "Skull1", "skull_frame_0", -57, -33, 0.6f, skullBox},
        {167, "Skull2", "skull_frame_1", -56, -32, 0.6f, skullBox},
        {168, "Skull3", "skull_frame_2", -51, -34, 0.6f, skullBox},
        {169, "Skeleton1", "skeleton_frame_0", -64, -32, 0.6f, skeletonBox},
        {170, "Skeleton2", "skeleton_frame_1", -68, -36, 0.6f, skeletonBox},
        {171, "Skeleton3", "skeleton_frame_2", -65, -30, 0.6f, skeletonBox},
        // A floating object, the car battery and its icon, barrels.
        {172, "FloatingObject", "water_floating_01_frame_0", -60, -53, 1},
        {173,
         "CarBattery",
         "car_battery_frame_0",
         -35,
         -23,
         0.7f,
         {{-27.14286f, -14.285716f, 54.28572f, 38.571434f}},
         0,
         174},
        {174, "CarBatteryIcon", "car_battery_icon_frame_0", -24, -25, 1},
        {175, "Barrel1", "barrel_frame_0", -42, -22, 1, barrelBox},
        {176, "Barrel2", "barrel_frame_1", -43, -13, 1, barrelBox},
        {177, "Barrel3", "barrel_frame_2", -50, -15, 1, barrelBox},
    };
}

// The ruins stand here in the same order as the buildings they replace, and buildings() refers to
// them by number. Inserting a row before or among them shifts those ids, and the references there
// must shift with them.
std::vector<VariantEntry> cloudsAndRuins() {
    // Each ruin shows frame 1 of the picture whose frame 0 is the intact building, and repeats its
    // size factor: the hut has 1.4 in both rows, the factory hall 1.3. Its hotspot is its own, and
    // it has no boxes.
    return {
        // Clouds, drawn centred.
        {178, "Cloud1", "cloud_frame_0", -90, -80, 1},
        {179, "Cloud2", "cloud_frame_2", -86, -45, 1},
        // The buildings destroyed.
        {180, "ManorRuin", "manor_frame_1", -192, -37, 1},
        {181, "HutRuin", "hut_frame_1", -98, -16, 1.4f},
        {182, "IceHutRuin", "ice_hut_frame_1", -113, -54, 1},
        {183, "RedIceHutRuin", "ice_hut_red_frame_1", -99, -59, 1},
        {184, "MetalHutRuin", "metal_hut_frame_1", -99, -23, 1},
        {185, "MetalBarnRuin", "metal_barn_frame_1", -212, -56, 1},
        {186, "MountainChaletRuin", "mountain_chalet_frame_1", -114, -44, 1},
        {187, "FactoryHallRuin", "hall_01_frame_1", -230, -82, 1.3f},
        {188, "SmallHallRuin", "small_hall_frame_1", -211, -75, 1},
    };
}

// Airfield line and crates, flag pole and its shadow.
std::vector<VariantEntry> airfield() {
    // Only the flag pole has a box, covering just its foot: x -16 to 16 and y -48 to 16, although
    // its hotspot lies 288 above the position. The shadow is a separate entry with its own size
    // factor.
    return {
        {189, "AirfieldLine", "airfield_line_frame_0", 0, 0, 1},
        {190, "AirfieldCrates", "airfield_crates_frame_0", 0, 0, 0.8f},
        {191, "FlagPole", "flagpole_frame_0", -30, -288, 1, {{-16, -48, 32, 64}}},
        {192, "FlagPoleShadow", "flagpole_shadow_frame_0", 0, 0, 1.5f},
    };
}

// Appends the runs in the order they are named, which is what puts the ids in order. They join
// without a gap: 13 buildings take 57 to 69, the walls start at 70, and the last run ends at 192,
// making 136 entries. An entry's index is thus its id less 57, so Manor is at 0 and FlagPoleShadow
// at 135. A new run has to be named in the loop at the place its ids call for.
std::vector<VariantEntry> makeList() {
    // The runs in the braced list are const temporaries that live until the loop ends, so their
    // entries are copied into this vector and not moved.
    std::vector<VariantEntry> list;
    for (auto const& part : {buildings(), walls(), shadowsAndStains(), groundDecals(), vehiclesAndTrees(),
                             pensAndStones(), smallProps(), cloudsAndRuins(), airfield()})
        list.insert(list.end(), part.begin(), part.end());
    return list;
}

} // namespace

// Callers get a reference to the shared list, not a copy, and can't change it through that
// reference.
std::vector<VariantEntry> const& variantList() {
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid between calls. The language makes this initialisation happen once even if several
    // threads ask at the same time.
    static std::vector<VariantEntry> const list = makeList();
    return list;
}
