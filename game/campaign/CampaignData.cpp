/*
 * Builds the two campaign tables during static initialisation and finds one by name. Small helpers
 * turn names into items with the right flags, and a function per campaign adds the marker scale
 * and map points. Points belong to levels by position alone, with scenes not counted, so
 * inserting, removing or moving a level shifts the markers of the levels behind it. The finished
 * tables are const, which keeps the pointers handed out by the lookup valid while the program
 * runs.
 */
#include "game/campaign/Campaign.h"

namespace {

// The values are matched to the fields of Item by position. The three flags share one type, so
// reordering them in the struct would swap their meanings here without an error. The names are
// views and are not copied: pass string literals or other text that outlives the tables.
Campaign::Item mission(std::string_view level) { return {level, {}, 0, 0, 1}; }
// A level played straight away, without a briefing.
Campaign::Item openingMission(std::string_view level) { return {level, {}, 0, 0, 0}; }
// Sets both scene flags, so a scene needs a map level somewhere after it; both campaigns end with
// a level for that reason to hold.
Campaign::Item scene(std::string_view stage, std::string_view cutscene) { return {stage, cutscene, 1, 1, 0}; }

// A level's point is found by counting the levels before it, not the items.
// "grass-positive-contact" is the third item but the second level, because a scene stands between,
// and so it takes the second point, (90, 44).
Campaign mainCampaign() {
    Campaign c;
    c.name = "brakmoor";
    // These are 53 levels and 8 scenes. The 58 points below leave five spare, so up to five levels
    // can be appended before points run out; one put in the middle also needs its point inserted
    // at the matching place.
    c.items = {
        openingMission("grass-tutorial"),
        scene("hq", "hq-plan9"),
        mission("grass-positive-contact"),
        mission("grass-join-the-army"),
        mission("grass-sure-shot"),
        mission("grass-2-02"),
        mission("grass-first-day-in-the-mines"),
        scene("hq", "hq-minedetector"),
        mission("grass-one-more-mission"),
        mission("grass-pit-stop-boys"),
        mission("grass-2-01"),
        scene("hq", "hq-equipment"),
        mission("grass-cars-that-go-boom"),
        mission("snow-found-my-rosebud"),
        mission("snow-accept-my-sacrifice"),
        mission("snow-gunz-yo"),
        mission("grass-walk-this-way"),
        scene("hq-money", "hq-money1"),
        mission("grass-2-03"),
        mission("grass-2-06"),
        mission("grass-2-25"),
        mission("grass-2-22"),
        mission("grass-stayin'-alive"),
        mission("grass-2-24"),
        scene("hq", "hq-captured"),
        mission("snow-if-i-should-fall-behind"),
        scene("hq", "hq-mutatesheep"),
        mission("snow-little-creatures"),
        mission("snow-against-robots"),
        scene("hq-weather", "hq-weather"),
        mission("grass-lay-my-burden-down"),
        mission("grass-2-04"),
        mission("grass-batalla-grande"),
        mission("grass-2-07"),
        mission("grass-2-10"),
        mission("grass-2-11"),
        mission("grass-hold-on-to-your-genre"),
        mission("grass-2-12"),
        mission("grass-2-13"),
        mission("grass-2-08"),
        mission("grass-2-15"),
        mission("sand-we-ate-sand"),
        mission("sand-it's-tricky"),
        mission("sand-boom-boom"),
        mission("sand-desert-skies"),
        mission("sand-dead-road"),
        mission("sand-triple-trouble"),
        mission("grass-2-16"),
        mission("grass-2-17"),
        mission("grass-new-shepherd-in-town"),
        mission("grass-2-05"),
        mission("grass-2-19"),
        mission("grass-2-21"),
        mission("grass-2-14"),
        mission("grass-on-a-gravel-road"),
        mission("grass-2-18"),
        mission("grass-2-23"),
        mission("grass-2-20"),
        mission("grass-2-09"),
        scene("hq-score", "hq-mothership"),
        mission("grass-take-me-to-your-leader-"),
    };
    // Two float steps below 0.75.
    c.markerScale = 0.7499998808f;
    // A journey over the island: along the north coast and down the west, into
    // the snowy middle, a loop through the north and back into the snow, west
    // to the south-west, across to the desert of the north-east, and home
    // along the south coast.
    c.mapPoints = {
        {27, 53},           {90, 44},   {160.35f, 42.93f}, {220.26f, 41.94f}, {262, 96},  {196, 120}, {124, 112},
        {72, 176},          {120, 236}, {220, 250},        {340, 270},        {456, 253}, {420, 196}, {360, 170},
        {320, 112},         {380, 70},  {450, 100},        {500, 52},         {560, 88},  {500, 150}, {546, 200},
        {535.61f, 263.07f}, {470, 320}, {400, 340},        {330, 320},        {250, 330}, {170, 320}, {90, 350},
        {110, 430},         {200, 400}, {292, 431},        {380, 400},        {490, 420}, {614, 473}, {611, 151},
        {672, 132},         {620, 92},  {604, 46},         {676, 43},         {744, 96},  {757, 496}, {716, 524},
        {664, 510},         {604, 522}, {548, 500},        {496, 524},        {440, 488}, {384, 520}, {350, 470},
        {300, 500},         {250, 470}, {160, 480},        {222, 525},        {192, 527}, {274, 528}, {602, 527},
        {637, 524},         {456, 456},
    };
    return c;
}

// Holds all levels of the main campaign in another order, with "menu" in front. That entry is no
// scene, so it counts as a map level and takes the first point; "grass-tutorial" gets the second.
Campaign developerCampaign() {
    Campaign c;
    c.name = "developer";
    c.items = {
        openingMission("menu"),
        openingMission("grass-tutorial"),
    };
    // The numbered levels go in by number, not in the main campaign's play order. All of them show
    // a briefing, as they pass through mission.
    for (std::string_view level :
         {"grass-2-01", "grass-2-02", "grass-2-03", "grass-2-04", "grass-2-05", "grass-2-06", "grass-2-07",
          "grass-2-08", "grass-2-09", "grass-2-10", "grass-2-11", "grass-2-12", "grass-2-13", "grass-2-14",
          "grass-2-15", "grass-2-16", "grass-2-17", "grass-2-18", "grass-2-19", "grass-2-20", "grass-2-21",
          "grass-2-22", "grass-2-23", "grass-2-24", "grass-2-25"})
        c.items.push_back(mission(level));
    // Whole items rather than names, because scenes and levels are mixed here and carry different
    // flags. The list is copied item by item and ends with the loop.
    for (Campaign::Item const& item : {
             scene("hq", "hq-plan9"),
             mission("grass-positive-contact"),
             mission("grass-join-the-army"),
             mission("grass-sure-shot"),
             mission("grass-first-day-in-the-mines"),
             scene("hq", "hq-minedetector"),
             mission("grass-one-more-mission"),
             scene("hq", "hq-equipment"),
             mission("grass-cars-that-go-boom"),
             mission("grass-pit-stop-boys"),
             mission("grass-walk-this-way"),
             mission("grass-stayin'-alive"),
             mission("snow-found-my-rosebud"),
             mission("snow-accept-my-sacrifice"),
             mission("snow-gunz-yo"),
             scene("hq", "hq-captured"),
             mission("snow-if-i-should-fall-behind"),
             scene("hq", "hq-mutatesheep"),
             mission("snow-little-creatures"),
             mission("snow-against-robots"),
             mission("sand-we-ate-sand"),
             mission("sand-it's-tricky"),
             mission("sand-boom-boom"),
             mission("sand-desert-skies"),
             mission("sand-dead-road"),
             mission("sand-triple-trouble"),
             scene("hq-weather", "hq-weather"),
             mission("grass-lay-my-burden-down"),
             mission("grass-new-shepherd-in-town"),
             mission("grass-hold-on-to-your-genre"),
             mission("grass-batalla-grande"),
             mission("grass-on-a-gravel-road"),
             scene("hq-score", "hq-mothership"),
             mission("grass-take-me-to-your-leader-"),
         })
        c.items.push_back(item);
    // One float step below 0.75.
    c.markerScale = 0.7499999404f;
    // Its own path over the north and back by the west, then a diagonal line
    // of test points, one every 8 units.
    c.mapPoints = {
        {32, 36},   {46, 115},  {100, 80},  {150, 44},  {210, 60},  {270, 40},          {320, 90},         {270, 130},
        {210, 112}, {150, 130}, {130, 190}, {201, 170}, {262, 206}, {330, 170},         {384, 120},        {432, 68},
        {490, 110}, {544, 64},  {592, 104}, {640, 140}, {700, 120}, {724, 62},          {652.55f, 40.10f}, {560, 170},
        {490, 220}, {420, 270}, {320, 410}, {240, 380}, {170, 430}, {118.80f, 398.10f},
    };
    // Runs from (240, 240) at k = 0 to (456, 456) at k = 27. With the 30 points above that makes
    // 58 for 54 map levels, so the diagonal starts at the 31st level and its last four points stay
    // spare.
    for (int k = 0; k < 28; ++k)
        c.mapPoints.push_back({240.0f + 8 * k, 240.0f + 8 * k});
    return c;
}

}

// Filled at run time before use from main on, but the order across source files is not fixed: a
// global object elsewhere must not read it in its own initialiser. The header's extern declaration
// is what makes this const object visible to other files.
std::vector<Campaign> const campaignData = {mainCampaign(), developerCampaign()};

// Case counts, so "Brakmoor" finds nothing, and callers must be ready for null.
Campaign const* findCampaign(std::string_view name) {
    // Bound by reference, since the address returned has to be that of the stored element; a copy
    // would be gone on return.
    for (Campaign const& c : campaignData)
        if (c.name == name)
            return &c;
    return nullptr;
}
