#pragma once

// The level source of one record as read from its JSON file, before the
// import conventions are applied: objects with the properties the tables
// give, and for the first level set the scenery groups without ids.

#include "game/levels/Class.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct SourceProperty {
    std::uint32_t key = 0;
    std::string value;
};

struct SourceObject {
    Class cls = Class::Empty;
    std::uint32_t id = 0;
    float x = 0.0f;
    float y = 0.0f;
    // -1 where the source leaves the layer to the class.
    int layer = -1;
    int variant = 0;
    std::string variantName;
    bool hasVariantName = false;
    std::vector<SourceProperty> properties;
};

struct DecorGroup {
    Class cls = Class::Empty;
    int variant = 0;
    std::string variantName;
    int count = 0;
    std::vector<SourceProperty> properties;
    bool hasArea = false;
    // xmin, ymin, xmax, ymax: the bounding box of the pieces' positions.
    float area[4] = {0, 0, 0, 0};
    std::vector<std::pair<float, float>> positions;
    // Optional fence lines (x0, y0, x1, y1) inside the area that the
    // pieces without a position stand along.
    std::vector<std::array<float, 4>> lines;
    std::string description;
};

struct SourceLevel {
    std::string path;
    int index = 0;
    std::string record;
    std::string file;
    std::string title;
    int mineDetector = 0;
    int grenades = 0;
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    std::vector<std::uint16_t> tiles;
    std::vector<SourceObject> objects;
    std::vector<DecorGroup> decor;
};
