#include "tools/assetgen/FixedArt.h"

namespace {

void frames(std::vector<FixedHotspot>& list, std::string const& stem, int first, int last, float x, float y) {
    for (int i = first; i <= last; ++i)
        list.push_back({"legacy::" + stem + "_frame_" + std::to_string(i), x, y});
}

void series(std::vector<FixedHotspot>& list, std::string const& stem,
            std::vector<std::pair<float, float>> const& hotspots) {
    for (size_t i = 0; i < hotspots.size(); ++i)
        list.push_back({"legacy::" + stem + "_frame_" + std::to_string(i), hotspots[i].first, hotspots[i].second});
}

std::vector<FixedHotspot> makeHotspots() {
    std::vector<FixedHotspot> h;
    // Animation frames.
    frames(h, "recruit", 0, 79, -32, -32);
    h[15].x = -30;
    h[55].x = -30;
    frames(h, "recruit", 80, 87, -18, -16);
    frames(h, "tombstone", 0, 18, -26, -54);
    frames(h, "grenade", 0, 24, 0, 0);
    h.push_back({"legacy::Robot_frame_25", -17, -33});
    h.push_back({"legacy::Robot_frame_14", -42, -33});
    h.push_back({"legacy::sheep_frame_28", -37, -36});
    h.push_back({"legacy::alien_frame_8", -18, -17});
    h.push_back({"legacy::alien_frame_0", -17, -22});
    h.push_back({"legacy::car01_frame_8", -26, -23});
    h.push_back({"legacy::car02_frame_8", -26, -23});
    h.push_back({"legacy::car01_frame_3", -34, -25});
    h.push_back({"legacy::car02_frame_3", -34, -25});
    h.push_back({"legacy::tank_frame_8", -29, -17});
    h.push_back({"legacy::tank_turret_frame_8", -16, -38});
    h.push_back({"legacy::rocket_frame_8", -6, -11});

    // The renderer's own slices.
    h.push_back({"legacy::crate_frame_0", -42, -23});
    h.push_back({"legacy::raft_frame_0", -55, -12});
    h.push_back({"legacy::laser_turret_frame_0", -80, -18});
    h.push_back({"legacy::laser_turret_frame_1", -80, -12});
    h.push_back({"legacy::bulb_frame_0", -42, -28});
    h.push_back({"legacy::bulb_frame_1", -43, -28});
    h.push_back({"legacy::mine_indicator_frame_0", -15, -10});
    h.push_back({"legacy::rainbow_frame_0", -96, 0});
    h.push_back({"legacy::recruit_blue_frame_0", -17, -31});
    h.push_back({"legacy::board_frame_0", -203, -52});
    series(h, "board_pictures",
           {{-43, -36},
            {-40, -36},
            {-38, -34},
            {-32, -32},
            {-32, -31},
            {-38, -36},
            {-48, -39},
            {-51, -37},
            {-48, -33},
            {-48, -41},
            {-25, -37}});
    frames(h, "teleport", 0, 4, -48, -52);
    frames(h, "teleport", 5, 9, -48, -51);
    frames(h, "teleport", 10, 12, -48, -49);
    frames(h, "pathmark", 0, 13, -16, -16);
    series(h, "muzzle_flash", {{-16, -27}, {-16, -27}, {-15, -27}, {-16, -27}});
    series(h, "teleport_smoke", {{-20, -19}, {-21, -21}, {-22, -23}});
    h.push_back({"legacy::sonic_boom_frame_0", -81, -81});
    series(h, "acid_spit", {{-7, -6}, {-8, -6}, {-10, -9}, {-5, -8}, {-8, -7}, {-7, -6}});
    h.push_back({"legacy::money_frame_0", -32, -16});
    h.push_back({"legacy::hint_frame_0", -34, -21});
    h.push_back({"legacy::rank_boost_frame_0", -23, -26});
    frames(h, "pills", 0, 3, -24, -16);

    // Debris kinds.
    series(h, "alien_gibs",
           {{-10, -9}, {-5, -9}, {-6, -10}, {-9, -9}, {-8, -10}, {-8, -10}, {-7, -11}, {-5, -9}, {-8, -9}, {-7, -8}});
    series(
        h, "brain_gibs",
        {{-24, -24}, {-16, -32}, {-35, -13}, {-17, -17}, {-19, -17}, {-15, -22}, {-15, -18}, {-14, -16}, {-25, -22}});
    series(h, "sheep_gibs", {{-6, -6}, {-6, -5}, {-7, -7}, {-6, -6}, {-5, -4}, {-4, -5}, {-7, -6}, {-5, -5}});
    series(h, "furball_debris", {{-18, -38}, {-14, -10}, {-20, -22}, {-49, -25}, {-23, -27}});
    series(h, "building_debris",
           {{-9, -28},
            {-16, -16},
            {-12, -16},
            {-36, -14},
            {-11, -13},
            {-11, -21},
            {-17, -15},
            {-13, -20},
            {-13, -22},
            {-13, -28},
            {-16, -29}});
    series(h, "car_debris", {{-12, -12}, {-13, -12}, {-13, -13}, {-12, -20}});
    series(h, "tank_debris",
           {{-9, -9},
            {-8, -8},
            {-9, -7},
            {-11, -9},
            {-8, -7},
            {-7, -5},
            {-9, -9},
            {-7, -10},
            {-9, -8},
            {-9, -10},
            {-6, -12}});
    series(h, "robot_debris", {{-11, -16}, {-9, -16}, {-7, -9}, {-8, -9}, {-10, -12}, {-12, -14}});
    series(h, "saucer_debris",
           {{-32, -48}, {-28, -39}, {-32, -32}, {-16, -28}, {-26, -32}, {-28, -23}, {-40, -20}, {-32, -26}});
    series(h, "saucer_gold_debris",
           {{-26, -51}, {-30, -36}, {-32, -32}, {-20, -27}, {-28, -36}, {-40, -19}, {-31, -27}});
    series(h, "laser_turret_debris",
           {{-12, -12}, {-9, -23}, {-9, -18}, {-9, -12}, {-6, -13}, {-10, -11}, {-12, -19}, {-5, -6}});
    series(h, "terrain_debris_grass", {{-31, -18}, {-24, -22}, {-18, -24}, {-23, -24}});
    series(h, "terrain_debris_sand", {{-16, -16}, {-32, -16}, {-23, -21}, {-16, -18}});
    series(h, "terrain_debris_snow", {{-18, -18}, {-18, -18}, {-27, -18}, {-28, -25}});

    // Variant pictures.
    struct V {
        char const* name;
        float x, y;
    } const variants[] = {
        {"manor_frame_0", -256, -224},
        {"hut_frame_0", -128, -80},
        {"ice_hut_frame_0", -144, -112},
        {"ice_hut_red_frame_0", -128, -112},
        {"metal_hut_frame_0", -96, -64},
        {"metal_barn_frame_0", -208, -160},
        {"mountain_chalet_frame_0", -144, -144},
        {"hall_01_frame_0", -219, -105},
        {"small_hall_frame_0", -208, -152},
        {"saucer_frame_0", -288, -160},
        {"saucer_wreck_frame_0", -232, 32},
        {"saucer_gold_frame_0", -288, -160},
        {"saucer_gold_wreck_frame_0", -207, 16},
        {"wall_horizontal_1_frame_0", 0, 0},
        {"wall_horizontal_2_frame_0", 0, 0},
        {"wall_horizontal_left_frame_0", -66, -19},
        {"wall_horizontal_right_frame_0", -28, -21},
        {"wall_vertical_top_frame_0", -64, -24},
        {"wall_vertical_bottom_frame_0", -50, 0},
        {"wall_vertical_frame_0", 0, 0},
        {"wall_corner_ul_frame_0", -58, -21},
        {"wall_corner_ur_frame_0", -40, -17},
        {"wall_corner_ll_frame_0", -57, 0},
        {"wall_corner_lr_frame_0", -48, 0},
        {"blob_grenade_frame_0", -19, -1},
        {"blob_rocket_frame_0", -15, 5},
        {"blood_green_frame_0", -8, -7.5f},
        {"blood_green_frame_1", -5, -5},
        {"blood_green_frame_2", -14.5f, -13.5f},
        {"blood_green_frame_3", -39.5f, -44},
        {"blood_red_frame_0", -8, -8.5f},
        {"blood_red_frame_1", -5, -5},
        {"blood_red_frame_2", -13.5f, -14.5f},
        {"blood_red_frame_3", -39.5f, -44},
        {"blood_pink_frame_0", -8, -8},
        {"blood_pink_frame_1", -5, -5},
        {"blood_pink_frame_2", -13, -12},
        {"blood_pink_frame_3", -40, -34},
        {"blob_robot_frame_0", -15, 15},
        {"blob_tombstone_frame_0", -18, -8},
        {"blob_sheep_frame_0", -18, -1},
        {"blob_vehicle_frame_0", -34, -18},
        {"blob_tank_frame_0", -32, -16},
        {"blob_recruit_frame_0", -18, -1},
        {"blob_alien_frame_0", -15, 17},
        {"blob_brain_frame_0", -15, 20},
        {"blob_saucer_frame_0", -32, -19},
        {"blob_plane_frame_0", -60, -38},
        {"blob_debris_frame_0", -30, -20},
        {"blob_laser_frame_0", -27, 17},
        {"carpet_frame_0", 0, 0},
        {"laser_hole_frame_0", -9, -9},
        {"explosion_smudge_frame_0", -79, -78},
        {"explosion_smudge_frame_1", -80, -78},
        {"explosion_smudge_frame_2", -62, -61},
        {"road_line_frame_0", 0, 0},
        {"road_line_frame_1", 0, 0},
        {"road_line_frame_2", 0, 0},
        {"road_line_frame_3", 0, 0},
        {"road_line_vertical_frame_0", 0, 0},
        {"road_line_vertical_frame_1", 0, 0},
        {"road_line_vertical_frame_2", 0, 0},
        {"road_line_vertical_frame_3", 0, 0},
        {"mud_holes_frame_0", -32, -16},
        {"mud_holes_frame_1", -48, -17},
        {"mud_holes_frame_2", -28, -16},
        {"mud_holes_frame_3", -32, -30},
        {"mud_holes_frame_4", -27, -18},
        {"mud_holes_frame_5", -41, -21},
        {"water_splash_recruit_frame_0", -25, -19},
        {"water_splash_recruit_frame_1", -24, -19},
        {"car02_frame_0", -27, -32},
        {"car01_frame_0", -27, -32},
        {"tank_frame_0", -28, -24},
        {"tree01miniboro_frame_0", -112, -64},
        {"tree02brushwood_frame_0", -140, -48},
        {"tree03alej_frame_0", -160, -139},
        {"tree04boro_frame_0", -258, -211},
        {"tree05megaboro_frame_0", -240, -224},
        {"tree06duby_frame_0", -240, -194},
        {"sheep_pen_horizontal_frame_0", -159, -32},
        {"sheep_pen_vertical_frame_0", -56, -247},
        {"sheep_pen_gate_open_frame_0", -54, -36},
        {"sheep_pen_gate_closed_frame_0", -152, -53},
        {"sheep_pen_gate_open_right_frame_0", -82, -36},
        {"minefield_sign_frame_0", -103, -68},
        {"menhir_frame_0", -82, -38},
        {"mushroom_1_frame_0", -31, -20},
        {"mushroom_2_frame_0", -48, -26},
        {"mushroom_3_frame_0", -32, -23},
        {"mushroom_4_frame_0", -32, -21},
        {"mushroom_5_frame_0", -32, -22},
        {"wagon_frame_0", -64, -48},
        {"rosebud_frame_0", -96, 0},
        {"rosebud_black_frame_0", -48, 0},
        {"snowman_frame_0", -86, -55},
        {"small_rock_01_frame_0", -50, -27},
        {"small_rock_02_frame_0", -54, -31},
        {"small_rock_03_frame_0", -88, -47},
        {"small_rock_04_frame_0", -58, -33},
        {"small_rock_05_frame_0", -42, -22},
        {"roadsign_frame_0", -139, -104},
        {"skull_frame_0", -57, -33},
        {"skull_frame_1", -56, -32},
        {"skull_frame_2", -51, -34},
        {"skeleton_frame_0", -64, -32},
        {"skeleton_frame_1", -68, -36},
        {"skeleton_frame_2", -65, -30},
        {"water_floating_01_frame_0", -60, -53},
        {"car_battery_frame_0", -35, -23},
        {"car_battery_icon_frame_0", -24, -25},
        {"barrel_frame_0", -42, -22},
        {"barrel_frame_1", -43, -13},
        {"barrel_frame_2", -50, -15},
        {"cloud_frame_0", -90, -80},
        {"cloud_frame_2", -86, -45},
        {"manor_frame_1", -192, -37},
        {"hut_frame_1", -98, -16},
        {"ice_hut_frame_1", -113, -54},
        {"ice_hut_red_frame_1", -99, -59},
        {"metal_hut_frame_1", -99, -23},
        {"metal_barn_frame_1", -212, -56},
        {"mountain_chalet_frame_1", -114, -44},
        {"hall_01_frame_1", -230, -82},
        {"small_hall_frame_1", -211, -75},
        {"airfield_line_frame_0", 0, 0},
        {"airfield_crates_frame_0", 0, 0},
        {"flagpole_frame_0", -30, -288},
        {"flagpole_shadow_frame_0", 0, 0},
    };
    for (V const& v : variants)
        h.push_back({std::string("legacy::") + v.name, v.x, v.y});
    return h;
}

std::vector<FixedSize> makeSizes() {
    std::vector<FixedSize> s = {
        {"legacy::alien_frame_8", 34, 68, 0, 2, 32, 64},
        {"ui::white16", 16, 16, 0, 0, 16, 16},
        {"legacy::map_frame_0", 800, 600, 0, 0, 0, 0},
        {"legacy::map_level_frame_0", 86, 93, 0, 0, 0, 0},
        {"legacy::map_level_frame_1", 86, 93, 0, 0, 0, 0},
        {"legacy::map_level_frame_2", 86, 93, 0, 0, 0, 0},
        {"legacy::map_level_frame_3", 71, 70, 0, 0, 0, 0},
        {"legacy::map_flow_frame_0", 9, 8, 0, 0, 0, 0},
        {"legacy::map_stuff_frame_0", 215, 240, 0, 0, 0, 0},
        {"legacy::map_close_frame_0", 16, 21, 0, 0, 0, 0},
        {"legacy::map_close_frame_1", 16, 21, 0, 0, 0, 0},
        {"legacy::mainmenu02_title_frame_0", 512, 91, 0, 0, 0, 0},
        {"legacy::mainmenu02_padding_frame_0", 16, 16, 0, 0, 0, 0},
        {"legacy::playmenu_play_frame_0", 162, 38, 0, 0, 0, 0},
        {"legacy::playmenu_play_frame_1", 162, 38, 0, 0, 0, 0},
        {"legacy::mainmenu02_credits_frame_0", 126, 38, 0, 0, 0, 0},
        {"legacy::mainmenu02_credits_frame_1", 126, 38, 0, 0, 0, 0},
        {"legacy::mainmenu02_quit_frame_0", 126, 38, 0, 0, 0, 0},
        {"legacy::mainmenu02_quit_frame_1", 126, 38, 0, 0, 0, 0},
        {"legacy::mission_objectives_background_frame_0", 800, 600, 0, 0, 0, 0},
        {"legacy::credits_frame_0", 512, 256, 0, 0, 0, 0},
        {"legacy::results_end_frame_0", 168, 33, 0, 0, 0, 0},
        {"legacy::board_frame_0", 288, 160, 0, 0, 0, 0},
        {"legacy::bubble_out_frame_0", 51, 52, 0, 0, 0, 0},
        {"legacy::bubble_inside_frame_0", 24, 24, 0, 0, 0, 0},
        {"legacy::bubble_bottom_frame_0", 8, 24, 0, 0, 0, 0},
        {"legacy::bubble_left_bottom_frame_0", 24, 24, 0, 0, 0, 0},
        {"legacy::bubble_left_frame_0", 24, 16, 0, 0, 0, 0},
        {"legacy::bubble_left_top_frame_0", 24, 24, 0, 0, 0, 0},
        {"legacy::bubble_top_frame_0", 24, 24, 0, 0, 0, 0},
        {"legacy::bubble_right_top_frame_0", 24, 24, 0, 0, 0, 0},
        {"legacy::bubble_right_frame_0", 24, 16, 0, 0, 0, 0},
        {"legacy::bubble_right_bottom_frame_0", 24, 24, 0, 0, 0, 0},
        {"legacy::caption_inside_frame_0", 8, 8, 0, 0, 0, 0},
        {"legacy::caption_bottom_frame_0", 8, 8, 0, 0, 0, 0},
        {"legacy::caption_left_bottom_frame_0", 8, 8, 0, 0, 0, 0},
        {"legacy::caption_left_frame_0", 8, 4, 0, 0, 0, 0},
        {"legacy::caption_left_top_frame_0", 8, 8, 0, 0, 0, 0},
        {"legacy::caption_top_frame_0", 8, 8, 0, 0, 0, 0},
        {"legacy::caption_right_top_frame_0", 8, 8, 0, 0, 0, 0},
        {"legacy::caption_right_frame_0", 8, 4, 0, 0, 0, 0},
        {"legacy::caption_right_bottom_frame_0", 8, 8, 0, 0, 0, 0},
    };
    int const boardPictures[11][2] = {{80, 74},  {80, 74},  {80, 74},  {72, 69},  {70, 66}, {80, 77},
                                      {106, 82}, {106, 82}, {106, 34}, {106, 72}, {50, 77}};
    for (int i = 0; i < 11; ++i)
        s.push_back({"legacy::board_pictures_frame_" + std::to_string(i), boardPictures[i][0], boardPictures[i][1], 0,
                     0, 0, 0});
    for (char const* edge :
         {"mainmenu02_padding_left", "mainmenu02_padding_right", "playmenu_padding_left", "playmenu_padding_right"})
        for (int f = 0; f < 2; ++f)
            s.push_back({std::string("legacy::") + edge + "_frame_" + std::to_string(f), 4, 59, 0, 0, 0, 0});
    return s;
}

std::vector<FixedBoxes> makeBoxes() {
    auto l = [](char const* n) { return std::string("legacy::") + n; };
    std::vector<FixedBoxes> list = {
        {l("manor_frame_0"), 1, {{-105, -32, 224, 48}, {-106, 16, 197, 32}, {-80, 48, 144, 32}}},
        {l("hut_frame_0"),
         1.4f,
         {{-91.428566f, 22.857141f, 159.99998f, 34.285713f}, {-66.428566f, -45.714283f, 127.142845f, 68.57143f}}},
        {l("ice_hut_frame_0"), 1, {{-96, -16, 192, 32}, {-80, 16, 144, 16}, {-64, 32, 64, 16}}},
        {l("ice_hut_red_frame_0"), 1, {{-80, -16, 192, 32}, {-64, 16, 128, 16}, {-48, 32, 48, 16}}},
        {l("metal_hut_frame_0"), 1, {{-64, -16, 96, 57}, {32, -16, 58, 32}}},
        {l("metal_barn_frame_0"),
         1,
         {{-112, -32, 240, 64}, {-112, 32, 208, 16}, {-112, 48, 192, 16}, {-96, 64, 160, 16}}},
        {l("mountain_chalet_frame_0"), 1, {{-86, 0, 192, 48}, {-64, 48, 128, 32}}},
        {l("hall_01_frame_0"),
         1.3f,
         {{-73.84615f, -86.15384f, 86.15384f, 24.615383f},
          {-110.769226f, -61.53846f, 209.23076f, 86.15384f},
          {98.46153f, -36.923077f, 49.230766f, 86.15384f},
          {-73.84615f, 24.615383f, 172.30768f, 24.615383f},
          {-24.615383f, 49.230766f, 147.6923f, 12.307692f},
          {0, 61.53846f, 110.769226f, 12.307692f},
          {24.615383f, 73.84615f, 61.53846f, 12.307692f},
          {-123.07692f, -36.923077f, 12.307692f, 49.230766f}}},
        {l("small_hall_frame_0"), 1, {{-119, -131, 239, 147}, {-119, 16, 144, 16}, {-119, 32, 96, 16}}},
        {l("saucer_frame_0"), 1, {{-191, -82, 385, 248}}},
        {l("saucer_wreck_frame_0"), 1, {{-189, 96, 369, 67}, {-93, 34, 71, 62}, {-178, 64, 85, 32}, {48, 43, 100, 53}}},
        {l("saucer_gold_frame_0"), 1, {{-208, -96, 416, 272}}},
        {l("saucer_gold_wreck_frame_0"), 1, {{-170, 128, 346, 45}, {-144, 96, 304, 32}, {-96, 48, 224, 48}}},
        {l("wall_horizontal_1_frame_0"), 1, {{-2, 1, 255, 37}}},
        {l("wall_horizontal_2_frame_0"), 1, {{-1, 2, 255, 37}}},
        {l("wall_horizontal_left_frame_0"), 1, {{-31, -19, 54, 46}}},
        {l("wall_horizontal_right_frame_0"), 1, {{-30, -16, 62, 44}}},
        {l("wall_vertical_top_frame_0"), 1, {{-20, -10, 33, 60}}},
        {l("wall_vertical_bottom_frame_0"), 1, {{-11, -2, 28, 74}}},
        {l("wall_vertical_frame_0"), 1, {{39, -2, 28, 248}}},
        {l("wall_corner_ul_frame_0"), 1, {{-17, -13, 28, 63}, {11, -13, 28, 37}}},
        {l("wall_corner_ur_frame_0"), 1, {{-40, -12, 58, 39}, {-10, 27, 28, 21}}},
        {l("wall_corner_ll_frame_0"), 1, {{-22, 0, 39, 74}, {17, 27, 21, 47}}},
        {l("wall_corner_lr_frame_0"), 1, {{-20, 0, 34, 73}, {-48, 30, 28, 43}}},
        {l("car02_frame_0"), 1, {{-24, -17, 50, 41}}},
        {l("car01_frame_0"), 1, {{-24, -17, 50, 41}}},
        {l("tank_frame_0"), 1, {{-22.35294f, -25.882353f, 44.70588f, 57.647057f}}},
        {l("tree01miniboro_frame_0"), 1, {{-49, 0, 96, 64}}},
        {l("tree02brushwood_frame_0"), 1, {{-56, -16, 112, 64}}},
        {l("tree03alej_frame_0"), 1, {{-25, -35, 48, 64}}},
        {l("tree04boro_frame_0"), 1, {{-25, 0, 43, 80}}},
        {l("tree05megaboro_frame_0"), 1, {{-40, -1, 112, 75}}},
        {l("tree06duby_frame_0"), 1, {{-54, -22, 56, 72}, {2, -22, 64, 48}}},
        {l("sheep_pen_horizontal_frame_0"), 1, {{-126, -24, 250, 28}}},
        {l("sheep_pen_vertical_frame_0"), 1, {{-19.840057f, -216.81999f, 40, 241}}},
        {l("sheep_pen_gate_open_frame_0"), 1, {{-46, -25, 85, 35}, {20.75998f, 10.320023f, 21, 71}}},
        {l("sheep_pen_gate_closed_frame_0"), 1, {{-128, -25, 240, 42}}},
        {l("sheep_pen_gate_open_right_frame_0"), 1, {{-30.679993f, -26.479996f, 69, 29}}},
        {l("minefield_sign_frame_0"), 1, {{-38, -18, 78, 41}}},
        {l("menhir_frame_0"), 1, {{-44, -5, 86, 48}}},
        {l("tombstone_frame_8"), 1, {{-16, -35, 32, 41}}},
        {l("tombstone_frame_9"), 1, {{-16, -35, 32, 41}}},
        {l("tombstone_frame_17"), 1, {{-16, -35, 32, 41}}},
        {l("tombstone_frame_18"), 1, {{-16, -35, 32, 41}}},
        {l("mushroom_1_frame_0"), 1, {{-14.139984f, -12.799973f, 25, 24}}},
        {l("mushroom_2_frame_0"), 0.7f, {{-13.900083f, -13.500019f, 31.428576f, 35.71429f}}},
        {l("mushroom_3_frame_0"), 1, {{-12.469986f, -10.52002f, 23, 22}}},
        {l("mushroom_4_frame_0"), 1, {{-12.469986f, -10.52002f, 23, 22}}},
        {l("mushroom_5_frame_0"), 1, {{-12.469986f, -10.52002f, 23, 22}}},
        {l("wagon_frame_0"), 1, {{-32, -6, 90, 32}, {-7, 26, 48, 22}}},
        {l("rosebud_frame_0"), 1, {{-47, 21, 53, 38}, {6, 9, 36, 30}}},
        {l("rosebud_black_frame_0"), 1, {{-28, 11, 56, 25}}},
        {l("snowman_frame_0"), 1, {{-29, -16, 61, 38}}},
        {l("small_rock_01_frame_0"), 1, {{-32, -16, 64, 36}}},
        {l("small_rock_02_frame_0"), 1, {{-34, -16, 67, 43}}},
        {l("small_rock_03_frame_0"), 1, {{-43, -13, 79, 45}}},
        {l("small_rock_04_frame_0"), 1, {{-32, -6, 64, 32}}},
        {l("small_rock_05_frame_0"), 1, {{-27, -5, 57, 26}}},
        {l("roadsign_frame_0"), 0.7f, {{-29.042841f, -34.014286f, 57.142864f, 68.571434f}}},
        {l("skull_frame_0"), 0.6f, {{-21.66667f, -20.000004f, 40.000008f, 40.000008f}}},
        {l("skull_frame_1"), 0.6f, {{-21.66667f, -20.000004f, 40.000008f, 40.000008f}}},
        {l("skull_frame_2"), 0.6f, {{-21.66667f, -20.000004f, 40.000008f, 40.000008f}}},
        {l("skeleton_frame_0"), 0.6f, {{-13.333336f, -25.000004f, 48.33334f, 38.33334f}}},
        {l("skeleton_frame_1"), 0.6f, {{-13.333336f, -25.000004f, 48.33334f, 38.33334f}}},
        {l("skeleton_frame_2"), 0.6f, {{-13.333336f, -25.000004f, 48.33334f, 38.33334f}}},
        {l("car_battery_frame_0"), 0.7f, {{-27.14286f, -14.285716f, 54.28572f, 38.571434f}}},
        {l("barrel_frame_0"), 1, {{-19.169998f, -8.169983f, 41, 41}}},
        {l("barrel_frame_1"), 1, {{-19.169998f, -8.169983f, 41, 41}}},
        {l("barrel_frame_2"), 1, {{-19.169998f, -8.169983f, 41, 41}}},
        {l("flagpole_frame_0"), 1, {{-16, -48, 32, 64}}},
    };
    // A ruin still blocks as its building did.
    for (char const* stem : {"manor", "hut", "ice_hut", "ice_hut_red", "metal_hut", "metal_barn", "mountain_chalet",
                             "hall_01", "small_hall"}) {
        FixedBoxes const* building = nullptr;
        for (FixedBoxes const& b : list)
            if (b.name == l(stem) + "_frame_0")
                building = &b;
        FixedBoxes ruin = *building;
        ruin.name = l(stem) + "_frame_1";
        list.push_back(ruin);
    }
    return list;
}

} // namespace

std::vector<FixedBoxes> const& fixedBoxes() {
    static std::vector<FixedBoxes> const list = makeBoxes();
    return list;
}

std::vector<FixedHotspot> const& fixedHotspots() {
    static std::vector<FixedHotspot> const list = makeHotspots();
    return list;
}

std::vector<FootBox> pictureBoxes(std::string const& name) {
    std::vector<FootBox> boxes;
    for (FixedBoxes const& fixed : fixedBoxes())
        if (fixed.name == name)
            for (std::vector<float> const& b : fixed.boxes)
                boxes.push_back(
                    {b[0] / fixed.scale, b[1] / fixed.scale, (b[0] + b[2]) / fixed.scale, (b[1] + b[3]) / fixed.scale});
    return boxes;
}

std::vector<FixedSize> const& fixedSizes() {
    static std::vector<FixedSize> const list = makeSizes();
    return list;
}
