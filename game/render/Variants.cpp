#include "game/render/Variants.h"

#include "game/data/Slices.h"

namespace {

struct VariantPicture {
    Slice const* slice;
    Vector2 hotspot;
};

constexpr Variant FirstPicture = 57;
constexpr Variant LastPicture = 192;

// Slice and hotspot of each variant from 57 to 192, in id order.
VariantPicture const pictures[] = {
    {&Slices::legacy::manor_frame_0, {-256, -224}},                   // 57
    {&Slices::legacy::hut_frame_0, {-128, -80}},                      // 58
    {&Slices::legacy::ice_hut_frame_0, {-144, -112}},                 // 59
    {&Slices::legacy::ice_hut_red_frame_0, {-128, -112}},             // 60
    {&Slices::legacy::metal_hut_frame_0, {-96, -64}},                 // 61
    {&Slices::legacy::metal_barn_frame_0, {-208, -160}},              // 62
    {&Slices::legacy::mountain_chalet_frame_0, {-144, -144}},         // 63
    {&Slices::legacy::hall_01_frame_0, {-219, -105}},                 // 64
    {&Slices::legacy::small_hall_frame_0, {-208, -152}},              // 65
    {&Slices::legacy::saucer_frame_0, {-288, -160}},                  // 66
    {&Slices::legacy::saucer_wreck_frame_0, {-232, 32}},              // 67
    {&Slices::legacy::saucer_gold_frame_0, {-288, -160}},             // 68
    {&Slices::legacy::saucer_gold_wreck_frame_0, {-207, 16}},         // 69
    {&Slices::legacy::wall_horizontal_1_frame_0, {0, 0}},             // 70
    {&Slices::legacy::wall_horizontal_2_frame_0, {0, 0}},             // 71
    {&Slices::legacy::wall_horizontal_left_frame_0, {-66, -19}},      // 72
    {&Slices::legacy::wall_horizontal_right_frame_0, {-28, -21}},     // 73
    {&Slices::legacy::wall_vertical_top_frame_0, {-64, -24}},         // 74
    {&Slices::legacy::wall_vertical_bottom_frame_0, {-50, 0}},        // 75
    {&Slices::legacy::wall_vertical_frame_0, {0, 0}},                 // 76
    {&Slices::legacy::wall_corner_ul_frame_0, {-58, -21}},            // 77
    {&Slices::legacy::wall_corner_ur_frame_0, {-40, -17}},            // 78
    {&Slices::legacy::wall_corner_ll_frame_0, {-57, 0}},              // 79
    {&Slices::legacy::wall_corner_lr_frame_0, {-48, 0}},              // 80
    {&Slices::legacy::blob_grenade_frame_0, {-19, -1}},               // 81
    {&Slices::legacy::blob_rocket_frame_0, {-15, 5}},                 // 82
    {&Slices::legacy::blood_green_frame_0, {-8, -7.5}},               // 83
    {&Slices::legacy::blood_green_frame_1, {-5, -5}},                 // 84
    {&Slices::legacy::blood_green_frame_2, {-14.5, -13.5}},           // 85
    {&Slices::legacy::blood_green_frame_3, {-39.5, -44}},             // 86
    {&Slices::legacy::blood_red_frame_0, {-8, -8.5}},                 // 87
    {&Slices::legacy::blood_red_frame_1, {-5, -5}},                   // 88
    {&Slices::legacy::blood_red_frame_2, {-13.5, -14.5}},             // 89
    {&Slices::legacy::blood_red_frame_3, {-39.5, -44}},               // 90
    {&Slices::legacy::blood_pink_frame_0, {-8, -8}},                  // 91
    {&Slices::legacy::blood_pink_frame_1, {-5, -5}},                  // 92
    {&Slices::legacy::blood_pink_frame_2, {-13, -12}},                // 93
    {&Slices::legacy::blood_pink_frame_3, {-40, -34}},                // 94
    {&Slices::legacy::blob_robot_frame_0, {-15, 15}},                 // 95
    {&Slices::legacy::blob_tombstone_frame_0, {-18, -8}},             // 96
    {&Slices::legacy::blob_sheep_frame_0, {-18, -1}},                 // 97
    {&Slices::legacy::blob_vehicle_frame_0, {-34, -18}},              // 98
    {&Slices::legacy::blob_tank_frame_0, {-32, -16}},                 // 99
    {&Slices::legacy::blob_recruit_frame_0, {-18, -1}},               // 100
    {&Slices::legacy::blob_alien_frame_0, {-15, 17}},                 // 101
    {&Slices::legacy::blob_brain_frame_0, {-15, 20}},                 // 102
    {&Slices::legacy::blob_saucer_frame_0, {-32, -19}},               // 103
    {&Slices::legacy::blob_plane_frame_0, {-60, -38}},                // 104
    {&Slices::legacy::blob_debris_frame_0, {-30, -20}},               // 105
    {&Slices::legacy::blob_laser_frame_0, {-27, 17}},                 // 106
    {&Slices::legacy::carpet_frame_0, {0, 0}},                        // 107
    {&Slices::legacy::laser_hole_frame_0, {-9, -9}},                  // 108
    {&Slices::legacy::explosion_smudge_frame_0, {-79, -78}},          // 109
    {&Slices::legacy::explosion_smudge_frame_1, {-80, -78}},          // 110
    {&Slices::legacy::explosion_smudge_frame_2, {-62, -61}},          // 111
    {&Slices::legacy::explosion_smudge_frame_0, {-79, -78}},          // 112
    {&Slices::legacy::explosion_smudge_frame_1, {-80, -78}},          // 113
    {&Slices::legacy::explosion_smudge_frame_2, {-62, -61}},          // 114
    {&Slices::legacy::road_line_frame_0, {0, 0}},                     // 115
    {&Slices::legacy::road_line_frame_1, {0, 0}},                     // 116
    {&Slices::legacy::road_line_frame_2, {0, 0}},                     // 117
    {&Slices::legacy::road_line_frame_3, {0, 0}},                     // 118
    {&Slices::legacy::road_line_vertical_frame_0, {0, 0}},            // 119
    {&Slices::legacy::road_line_vertical_frame_1, {0, 0}},            // 120
    {&Slices::legacy::road_line_vertical_frame_2, {0, 0}},            // 121
    {&Slices::legacy::road_line_vertical_frame_3, {0, 0}},            // 122
    {&Slices::legacy::mud_holes_frame_0, {-32, -16}},                 // 123
    {&Slices::legacy::mud_holes_frame_1, {-48, -17}},                 // 124
    {&Slices::legacy::mud_holes_frame_2, {-28, -16}},                 // 125
    {&Slices::legacy::mud_holes_frame_3, {-32, -30}},                 // 126
    {&Slices::legacy::mud_holes_frame_4, {-27, -18}},                 // 127
    {&Slices::legacy::mud_holes_frame_5, {-41, -21}},                 // 128
    {&Slices::legacy::water_splash_recruit_frame_0, {-25, -19}},      // 129
    {&Slices::legacy::water_splash_recruit_frame_1, {-24, -19}},      // 130
    {&Slices::legacy::car02_frame_0, {-27, -32}},                     // 131
    {&Slices::legacy::car01_frame_0, {-27, -32}},                     // 132
    {&Slices::legacy::tank_frame_0, {-28, -24}},                      // 133
    {&Slices::legacy::tree01miniboro_frame_0, {-112, -64}},           // 134
    {&Slices::legacy::tree02brushwood_frame_0, {-140, -48}},          // 135
    {&Slices::legacy::tree03alej_frame_0, {-160, -139}},              // 136
    {&Slices::legacy::tree04boro_frame_0, {-258, -211}},              // 137
    {&Slices::legacy::tree05megaboro_frame_0, {-240, -224}},          // 138
    {&Slices::legacy::tree06duby_frame_0, {-240, -194}},              // 139
    {&Slices::legacy::sheep_pen_horizontal_frame_0, {-159, -32}},     // 140
    {&Slices::legacy::sheep_pen_vertical_frame_0, {-56, -247}},       // 141
    {&Slices::legacy::sheep_pen_gate_open_frame_0, {-54, -36}},       // 142
    {&Slices::legacy::sheep_pen_gate_closed_frame_0, {-152, -53}},    // 143
    {&Slices::legacy::sheep_pen_gate_open_right_frame_0, {-82, -36}}, // 144
    {&Slices::legacy::minefield_sign_frame_0, {-103, -68}},           // 145
    {&Slices::legacy::menhir_frame_0, {-82, -38}},                    // 146
    {&Slices::legacy::tombstone_frame_8, {-26, -54}},                 // 147
    {&Slices::legacy::tombstone_frame_9, {-26, -54}},                 // 148
    {&Slices::legacy::tombstone_frame_17, {-26, -54}},                // 149
    {&Slices::legacy::tombstone_frame_18, {-26, -54}},                // 150
    {&Slices::legacy::mushroom_1_frame_0, {-31, -20}},                // 151
    {&Slices::legacy::mushroom_2_frame_0, {-48, -26}},                // 152
    {&Slices::legacy::mushroom_3_frame_0, {-32, -23}},                // 153
    {&Slices::legacy::mushroom_4_frame_0, {-32, -21}},                // 154
    {&Slices::legacy::mushroom_5_frame_0, {-32, -22}},                // 155
    {&Slices::legacy::wagon_frame_0, {-64, -48}},                     // 156
    {&Slices::legacy::rosebud_frame_0, {-96, 0}},                     // 157
    {&Slices::legacy::rosebud_black_frame_0, {-48, 0}},               // 158
    {&Slices::legacy::snowman_frame_0, {-86, -55}},                   // 159
    {&Slices::legacy::small_rock_01_frame_0, {-50, -27}},             // 160
    {&Slices::legacy::small_rock_02_frame_0, {-54, -31}},             // 161
    {&Slices::legacy::small_rock_03_frame_0, {-88, -47}},             // 162
    {&Slices::legacy::small_rock_04_frame_0, {-58, -33}},             // 163
    {&Slices::legacy::small_rock_05_frame_0, {-42, -22}},             // 164
    {&Slices::legacy::roadsign_frame_0, {-139, -104}},                // 165
    {&Slices::legacy::skull_frame_0, {-57, -33}},                     // 166
    {&Slices::legacy::skull_frame_1, {-56, -32}},                     // 167
    {&Slices::legacy::skull_frame_2, {-51, -34}},                     // 168
    {&Slices::legacy::skeleton_frame_0, {-64, -32}},                  // 169
    {&Slices::legacy::skeleton_frame_1, {-68, -36}},                  // 170
    {&Slices::legacy::skeleton_frame_2, {-65, -30}},                  // 171
    {&Slices::legacy::water_floating_01_frame_0, {-60, -53}},         // 172
    {&Slices::legacy::car_battery_frame_0, {-35, -23}},               // 173
    {&Slices::legacy::car_battery_icon_frame_0, {-24, -25}},          // 174
    {&Slices::legacy::barrel_frame_0, {-42, -22}},                    // 175
    {&Slices::legacy::barrel_frame_1, {-43, -13}},                    // 176
    {&Slices::legacy::barrel_frame_2, {-50, -15}},                    // 177
    {&Slices::legacy::cloud_frame_0, {-90, -80}},                     // 178
    {&Slices::legacy::cloud_frame_2, {-86, -45}},                     // 179
    {&Slices::legacy::manor_frame_1, {-192, -37}},                    // 180
    {&Slices::legacy::hut_frame_1, {-98, -16}},                       // 181
    {&Slices::legacy::ice_hut_frame_1, {-113, -54}},                  // 182
    {&Slices::legacy::ice_hut_red_frame_1, {-99, -59}},               // 183
    {&Slices::legacy::metal_hut_frame_1, {-99, -23}},                 // 184
    {&Slices::legacy::metal_barn_frame_1, {-212, -56}},               // 185
    {&Slices::legacy::mountain_chalet_frame_1, {-114, -44}},          // 186
    {&Slices::legacy::hall_01_frame_1, {-230, -82}},                  // 187
    {&Slices::legacy::small_hall_frame_1, {-211, -75}},               // 188
    {&Slices::legacy::airfield_line_frame_0, {0, 0}},                 // 189
    {&Slices::legacy::airfield_crates_frame_0, {0, 0}},               // 190
    {&Slices::legacy::flagpole_frame_0, {-30, -288}},                 // 191
    {&Slices::legacy::flagpole_shadow_frame_0, {0, 0}},               // 192
};

std::vector<Box> const* boxesOf(Variant v) {
    switch (v) {
    case 57: {
        static std::vector<Box> const list{{-105, -32, 224, 48}, {-106, 16, 197, 32}, {-80, 48, 144, 32}};
        return &list;
    }
    case 58: {
        static std::vector<Box> const list{{-91.428566f, 22.857141f, 159.99998f, 34.285713f},
                                           {-66.428566f, -45.714283f, 127.142845f, 68.57143f}};
        return &list;
    }
    case 59: {
        static std::vector<Box> const list{{-96, -16, 192, 32}, {-80, 16, 144, 16}, {-64, 32, 64, 16}};
        return &list;
    }
    case 60: {
        static std::vector<Box> const list{{-80, -16, 192, 32}, {-64, 16, 128, 16}, {-48, 32, 48, 16}};
        return &list;
    }
    case 61: {
        static std::vector<Box> const list{{-64, -16, 96, 57}, {32, -16, 58, 32}};
        return &list;
    }
    case 62: {
        static std::vector<Box> const list{
            {-112, -32, 240, 64}, {-112, 32, 208, 16}, {-112, 48, 192, 16}, {-96, 64, 160, 16}};
        return &list;
    }
    case 63: {
        static std::vector<Box> const list{{-86, 0, 192, 48}, {-64, 48, 128, 32}};
        return &list;
    }
    case 64: {
        static std::vector<Box> const list{
            {-73.84615f, -86.15384f, 86.15384f, 24.615383f},  {-110.769226f, -61.53846f, 209.23076f, 86.15384f},
            {98.46153f, -36.923077f, 49.230766f, 86.15384f},  {-73.84615f, 24.615383f, 172.30768f, 24.615383f},
            {-24.615383f, 49.230766f, 147.6923f, 12.307692f}, {0, 61.53846f, 110.769226f, 12.307692f},
            {24.615383f, 73.84615f, 61.53846f, 12.307692f},   {-123.07692f, -36.923077f, 12.307692f, 49.230766f}};
        return &list;
    }
    case 65: {
        static std::vector<Box> const list{{-119, -131, 239, 147}, {-119, 16, 144, 16}, {-119, 32, 96, 16}};
        return &list;
    }
    case 66: {
        static std::vector<Box> const list{{-191, -82, 385, 248}};
        return &list;
    }
    case 67: {
        static std::vector<Box> const list{
            {-189, 96, 369, 67}, {-93, 34, 71, 62}, {-178, 64, 85, 32}, {48, 43, 100, 53}};
        return &list;
    }
    case 68: {
        static std::vector<Box> const list{{-208, -96, 416, 272}};
        return &list;
    }
    case 69: {
        static std::vector<Box> const list{{-170, 128, 346, 45}, {-144, 96, 304, 32}, {-96, 48, 224, 48}};
        return &list;
    }
    case 70: {
        static std::vector<Box> const list{{-2, 1, 255, 37}};
        return &list;
    }
    case 71: {
        static std::vector<Box> const list{{-1, 2, 255, 37}};
        return &list;
    }
    case 72: {
        static std::vector<Box> const list{{-31, -19, 54, 46}};
        return &list;
    }
    case 73: {
        static std::vector<Box> const list{{-30, -16, 62, 44}};
        return &list;
    }
    case 74: {
        static std::vector<Box> const list{{-20, -10, 33, 60}};
        return &list;
    }
    case 75: {
        static std::vector<Box> const list{{-11, -2, 28, 74}};
        return &list;
    }
    case 76: {
        static std::vector<Box> const list{{39, -2, 28, 248}};
        return &list;
    }
    case 77: {
        static std::vector<Box> const list{{-17, -13, 28, 63}, {11, -13, 28, 37}};
        return &list;
    }
    case 78: {
        static std::vector<Box> const list{{-40, -12, 58, 39}, {-10, 27, 28, 21}};
        return &list;
    }
    case 79: {
        static std::vector<Box> const list{{-22, 0, 39, 74}, {17, 27, 21, 47}};
        return &list;
    }
    case 80: {
        static std::vector<Box> const list{{-20, 0, 34, 73}, {-48, 30, 28, 43}};
        return &list;
    }
    case 131:
    case 132: {
        static std::vector<Box> const list{{-24, -17, 50, 41}};
        return &list;
    }
    case 133: {
        static std::vector<Box> const list{{-22.35294f, -25.882353f, 44.70588f, 57.647057f}};
        return &list;
    }
    case 134: {
        static std::vector<Box> const list{{-49, 0, 96, 64}};
        return &list;
    }
    case 135: {
        static std::vector<Box> const list{{-56, -16, 112, 64}};
        return &list;
    }
    case 136: {
        static std::vector<Box> const list{{-25, -35, 48, 64}};
        return &list;
    }
    case 137: {
        static std::vector<Box> const list{{-25, 0, 43, 80}};
        return &list;
    }
    case 138: {
        static std::vector<Box> const list{{-40, -1, 112, 75}};
        return &list;
    }
    case 139: {
        static std::vector<Box> const list{{-54, -22, 56, 72}, {2, -22, 64, 48}};
        return &list;
    }
    case 140: {
        static std::vector<Box> const list{{-126, -24, 250, 28}};
        return &list;
    }
    case 141: {
        static std::vector<Box> const list{{-19.840057f, -216.81999f, 40, 241}};
        return &list;
    }
    case 142: {
        static std::vector<Box> const list{{-46, -25, 85, 35}, {20.75998f, 10.320023f, 21, 71}};
        return &list;
    }
    case 143: {
        static std::vector<Box> const list{{-128, -25, 240, 42}};
        return &list;
    }
    case 144: {
        static std::vector<Box> const list{{-30.679993f, -26.479996f, 69, 29}};
        return &list;
    }
    case 145: {
        static std::vector<Box> const list{{-38, -18, 78, 41}};
        return &list;
    }
    case 146: {
        static std::vector<Box> const list{{-44, -5, 86, 48}};
        return &list;
    }
    case 147:
    case 148:
    case 149:
    case 150: {
        static std::vector<Box> const list{{-16, -35, 32, 41}};
        return &list;
    }
    case 151: {
        static std::vector<Box> const list{{-14.139984f, -12.799973f, 25, 24}};
        return &list;
    }
    case 152: {
        static std::vector<Box> const list{{-13.900083f, -13.500019f, 31.428576f, 35.71429f}};
        return &list;
    }
    case 153:
    case 154:
    case 155: {
        static std::vector<Box> const list{{-12.469986f, -10.52002f, 23, 22}};
        return &list;
    }
    case 156: {
        static std::vector<Box> const list{{-32, -6, 90, 32}, {-7, 26, 48, 22}};
        return &list;
    }
    case 157: {
        static std::vector<Box> const list{{-47, 21, 53, 38}, {6, 9, 36, 30}};
        return &list;
    }
    case 158: {
        static std::vector<Box> const list{{-28, 11, 56, 25}};
        return &list;
    }
    case 159: {
        static std::vector<Box> const list{{-29, -16, 61, 38}};
        return &list;
    }
    case 160: {
        static std::vector<Box> const list{{-32, -16, 64, 36}};
        return &list;
    }
    case 161: {
        static std::vector<Box> const list{{-34, -16, 67, 43}};
        return &list;
    }
    case 162: {
        static std::vector<Box> const list{{-43, -13, 79, 45}};
        return &list;
    }
    case 163: {
        static std::vector<Box> const list{{-32, -6, 64, 32}};
        return &list;
    }
    case 164: {
        static std::vector<Box> const list{{-27, -5, 57, 26}};
        return &list;
    }
    case 165: {
        static std::vector<Box> const list{{-29.042841f, -34.014286f, 57.142864f, 68.571434f}};
        return &list;
    }
    case 166:
    case 167:
    case 168: {
        static std::vector<Box> const list{{-21.66667f, -20.000004f, 40.000008f, 40.000008f}};
        return &list;
    }
    case 169:
    case 170:
    case 171: {
        static std::vector<Box> const list{{-13.333336f, -25.000004f, 48.33334f, 38.33334f}};
        return &list;
    }
    case 173: {
        static std::vector<Box> const list{{-27.14286f, -14.285716f, 54.28572f, 38.571434f}};
        return &list;
    }
    case 175:
    case 176:
    case 177: {
        static std::vector<Box> const list{{-19.169998f, -8.169983f, 41, 41}};
        return &list;
    }
    case 191: {
        static std::vector<Box> const list{{-16, -48, 32, 64}};
        return &list;
    }
    default:
        return nullptr;
    }
}

}

Slice const* variantSlice(Variant v) {
    if (v < FirstPicture || v > LastPicture)
        return nullptr;
    return pictures[v - FirstPicture].slice;
}

Vector2 variantHotspot(Variant v) {
    if (v < FirstPicture || v > LastPicture)
        return {0, 0};
    return pictures[v - FirstPicture].hotspot;
}

float variantScale(Variant v) {
    switch (v) {
    case 95:
        return 2.0f;
    case 98:
        return 1.8f;
    case 99:
        return 1.7f;
    case 96:
    case 97:
    case 100:
    case 192:
        return 1.5f;
    case 58:
    case 119:
    case 120:
    case 121:
    case 122:
    case 181:
        return 1.4f;
    case 64:
    case 187:
        return 1.3f;
    case 101:
        return 1.2f;
    case 115:
    case 116:
    case 117:
    case 118:
    case 190:
        return 0.8f;
    case 105:
    case 152:
    case 165:
    case 173:
        return 0.7f;
    case 106:
    case 166:
    case 167:
    case 168:
    case 169:
    case 170:
    case 171:
        return 0.6f;
    default:
        return 1.0f;
    }
}

std::vector<Box> const& variantBoxes(Variant v) {
    static std::vector<Box> const none;
    std::vector<Box> const* list = boxesOf(v);
    return list ? *list : none;
}

Variant variantDestroyed(Variant v) { return v >= 57 && v <= 65 ? Variant(v + 123) : Variant(0); }

Variant variantCarryIcon(Variant v) { return v == 173 ? Variant(174) : Variant(0); }
