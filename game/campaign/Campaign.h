#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Common/Vector2.h"

// A campaign: the ordered path of the game, mission levels and headquarters
// scenes in play order, with the points at which its levels sit on the map.
// The table is compiled in and read-only; names are compared byte for byte.
struct Campaign {
    struct Item {
        // The level's file name without ".xml"; for a scene, its stage.
        std::string_view level;
        // The scene's name; empty for a level.
        std::string_view cutscene;
        // A scene is no map level: it gets no marker and is never finished.
        uint8_t isCutscene = 0;
        // The scene plays before the map level that follows it.
        uint8_t playsBeforeNext = 0;
        // Starting the level shows its briefing first.
        uint8_t showsObjectives = 0;
    };

    std::string_view name;
    std::vector<Item> items;
    // The drawing scale of the map's level markers.
    float markerScale = 0;
    // On the 800 x 600 map, one per map level in map-level order; points past
    // the last map level are never shown.
    std::vector<Vector2> mapPoints;
};

// The main campaign "brakmoor" first, then "developer".
extern std::vector<Campaign> const campaignData;

// The first campaign of that exact name, or null.
Campaign const* findCampaign(std::string_view name);
