#pragma once

// The plain constant tables a compiled level record is written as, and the
// one step that turns them into a LevelData. Generated record sources use
// it; the texts stay where they are, only the containers are filled.

#include "game/levels/LevelData.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

struct LevelObjectSource {
    Class cls;
    std::uint32_t id;
    float x;
    float y;
    std::uint32_t layer;
    std::uint8_t variant;
    // Range in the record's property table.
    std::uint32_t firstProperty;
    std::uint32_t propertyCount;
};

struct LevelRecordSource {
    std::string_view file;
    std::string_view title;
    std::uint8_t mineDetector;
    std::int32_t grenades;
    std::int32_t width;
    std::int32_t height;
    std::int32_t tileWidth;
    std::int32_t tileHeight;
    float sizeX;
    float sizeY;
    std::uint16_t const* tiles;
    std::size_t tileCount;
    LevelObjectSource const* objects;
    std::size_t objectCount;
    LevelData::Property const* properties;
};

inline LevelData buildLevelRecord(LevelRecordSource const& source) {
    LevelData level;
    level.file = std::string(source.file);
    level.title = std::string(source.title);
    level.mineDetector = source.mineDetector;
    level.grenades = source.grenades;
    level.width = source.width;
    level.height = source.height;
    level.tileWidth = source.tileWidth;
    level.tileHeight = source.tileHeight;
    level.size = Vector2{source.sizeX, source.sizeY};
    level.tiles.assign(source.tiles, source.tiles + source.tileCount);
    level.objects.reserve(source.objectCount);
    for (std::size_t i = 0; i < source.objectCount; ++i) {
        LevelObjectSource const& o = source.objects[i];
        LevelData::Object object;
        object.cls = o.cls;
        object.id = o.id;
        object.position = Vector2{o.x, o.y};
        object.layer = o.layer;
        object.variant = o.variant;
        LevelData::Property const* first = source.properties + o.firstProperty;
        object.properties.assign(first, first + o.propertyCount);
        level.objects.push_back(std::move(object));
    }
    return level;
}
