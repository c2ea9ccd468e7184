/*
 * Serves fixed hotspots, sizes and blocking boxes for picture slices, looked up by full slice
 * name. Tables are built on first use from literals here and, for hotspots and boxes, from the
 * variant list, then kept unchanged in function statics. Hotspot and size lookups go through maps
 * that point into those tables, while boxes and line ends are found by scanning. A strict lookup
 * asserts on an unknown name; others return a fallback or an empty list.
 */
#include "tools/assetgen/FixedArt.h"

#include "tools/assetgen/VariantList.h"

#include <cassert>
#include <map>

namespace {

// Gives one hotspot to a run of frames. Both ends are included, so 0 to 79 adds 80 entries.
void frames(std::vector<FixedHotspot>& list, std::string const& stem, int first, int last, float x, float y) {
    for (int i = first; i <= last; ++i)
        list.push_back({"legacy::" + stem + "_frame_" + std::to_string(i), x, y});
}

// A hotspot's position in the list becomes its frame number, counted from 0, so inserting or
// removing one renumbers the frames after it.
void series(std::vector<FixedHotspot>& list, std::string const& stem,
            std::vector<std::pair<float, float>> const& hotspots) {
    for (size_t i = 0; i < hotspots.size(); ++i)
        list.push_back({"legacy::" + stem + "_frame_" + std::to_string(i), hotspots[i].first, hotspots[i].second});
}

// Order matters in two ways: the recruit frames must come first for the index patches below, and
// the variants must come last so that the literal entries win when byName() meets a name twice.
std::vector<FixedHotspot> makeHotspots() {
    std::vector<FixedHotspot> h;
    // Animation frames.
    frames(h, "recruit", 0, 79, -32, -32);
    // Index 15 is recruit frame 15 only because that run starts the list; an entry pushed ahead of
    // it would shift both patches to other frames. Only x changes, from -32 to -30.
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
    // These eleven hotspots pair by frame number with the eleven boardPictures sizes in
    // makeSizes(), so the two lists must stay in step.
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
    // The three ranges join without a gap, 0 to 4, 5 to 9 and 10 to 12, which lets fixedSeries()
    // read them as one series; a missing number would cut it short.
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
    for (VariantEntry const& v : variantList())
        h.push_back({"legacy::" + v.frame, v.hotX, v.hotY});
    return h;
}

// Names are written out in full here, prefix included, because no helper adds it. Width and height
// come first; the last four numbers are non-zero only for the first two entries.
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
    // Adds eight entries of 4 by 59: frames 0 and 1 for each of the four edges.
    for (char const* edge :
         {"mainmenu02_padding_left", "mainmenu02_padding_right", "playmenu_padding_left", "playmenu_padding_right"})
        for (int f = 0; f < 2; ++f)
            s.push_back({std::string("legacy::") + edge + "_frame_" + std::to_string(f), 4, 59, 0, 0, 0, 0});
    return s;
}

// The first entry of a name wins: a variant may show a frame of a series.
template <typename Entry>
std::map<std::string, Entry const*> byName(std::vector<Entry> const& list) {
    std::map<std::string, Entry const*> map;
    // try_emplace leaves an existing key alone, which is what makes the first entry win. The map
    // stores addresses of the list's elements, so the list must outlive the map and must not grow
    // afterwards; the callers pass static const tables.
    for (Entry const& e : list)
        map.try_emplace(e.name, &e);
    return map;
}

// Returns null for an unknown name and leaves the caller to choose between asserting and falling
// back.
FixedHotspot const* findHotspot(std::string const& name) {
    static std::map<std::string, FixedHotspot const*> const map = byName(fixedHotspots());
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

// Makes two passes. The first adds variants that have boxes of their own; the second repeats a
// building's boxes, with the building's scale, under the frame of each variant whose id equals its
// `destroyed`, where 0 means no ruin. One name can therefore occur several times, for instance
// when two buildings share a ruin, so readers must go through the whole list.
std::vector<FixedBoxes> makeBoxes() {
    std::vector<FixedBoxes> list;
    auto add = [&list](std::string const& frame, VariantEntry const& v) {
        FixedBoxes& fixed = list.emplace_back(FixedBoxes{"legacy::" + frame, v.scale, {}});
        for (std::array<float, 4> const& b : v.boxes)
            fixed.boxes.push_back({b.begin(), b.end()});
    };
    for (VariantEntry const& v : variantList())
        if (!v.boxes.empty())
            add(v.frame, v);
    // A ruin still blocks as its building did.
    for (VariantEntry const& v : variantList())
        for (VariantEntry const& ruin : variantList())
            if (v.destroyed != 0 && ruin.id == v.destroyed)
                add(ruin.frame, v);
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

// Gathers boxes from every entry of that name, not just the first. Stored boxes are x, y, width
// and height in scaled units, and the result holds two opposite corners in unscaled ones: at scale
// 2, {10, 4, 20, 8} becomes {5, 2, 15, 6}. An unknown name gives an empty list.
std::vector<FootBox> pictureBoxes(std::string const& name) {
    std::vector<FootBox> boxes;
    for (FixedBoxes const& fixed : fixedBoxes())
        if (fixed.name == name)
            for (std::vector<float> const& b : fixed.boxes)
                boxes.push_back(
                    {b[0] / fixed.scale, b[1] / fixed.scale, (b[0] + b[2]) / fixed.scale, (b[1] + b[3]) / fixed.scale});
    return boxes;
}

// Equal ends count as having no line, so the search passes over such a variant and may still find
// a later one with the same frame. If none is found the assert fires, and with NDEBUG the result
// is {0, 0}.
LineEnds lineEnds(std::string const& name) {
    for (VariantEntry const& v : variantList())
        if ("legacy::" + v.frame == name && v.line[0] != v.line[1])
            return {v.line[0], v.line[1]};
    assert(false && "no line ends for this slice");
    return {0, 0};
}

std::vector<FixedSize> const& fixedSizes() {
    static std::vector<FixedSize> const list = makeSizes();
    return list;
}

// For slices that must have an entry: a miss stops a build with asserts, and otherwise yields {0,
// 0}.
Hotspot fixedHotspot(std::string const& name) {
    FixedHotspot const* fixed = findHotspot(name);
    assert(fixed && "no fixed hotspot for this slice");
    return fixed ? Hotspot{fixed->x, fixed->y} : Hotspot{0, 0};
}

// For slices that may lack an entry; a miss is normal here and returns the caller's own hotspot.
Hotspot fixedHotspotOr(std::string const& name, Hotspot otherwise) {
    FixedHotspot const* fixed = findHotspot(name);
    return fixed ? Hotspot{fixed->x, fixed->y} : otherwise;
}

// The size of the result doubles as the next frame number, so reading starts at 0 and ends at the
// first missing frame. The four muzzle_flash entries fill frames 0 to 3, and the loop ends at 4
// unless a variant supplies that name. A stem without a frame 0 gives an empty list.
std::vector<Hotspot> fixedSeries(std::string const& stem) {
    std::vector<Hotspot> series;
    while (FixedHotspot const* fixed = findHotspot("legacy::" + stem + "_frame_" + std::to_string(series.size())))
        series.push_back({fixed->x, fixed->y});
    return series;
}

// Returns a reference, so the fallback for a miss has to be a static object too; a temporary would
// be gone before the caller could read it.
FixedSize const& fixedSize(std::string const& name) {
    static std::map<std::string, FixedSize const*> const map = byName(fixedSizes());
    static FixedSize const none{};
    auto it = map.find(name);
    assert(it != map.end() && "no fixed size for this slice");
    return it == map.end() ? none : *it->second;
}
