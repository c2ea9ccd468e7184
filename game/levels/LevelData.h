#pragma once

// One level as the editor saved it: its header, its tile ids and its objects
// with their properties as text. Records are built once before the game
// starts and never change; numbers stay text until a getter reads them, and a
// getter never fails: unreadable text gives the documented default.

#include "Common/Vector2.h"
#include "game/levels/Class.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The 8-bit graphic id of a level object.
using Variant = std::uint8_t;

struct LevelData {
    // Property keys as the records store them; the numbers are part of the
    // records.
    enum class PropertyKey : std::uint32_t {
        Amount = 1,
        CastId = 2,
        Cutscene = 3,
        Delay = 4,
        Energy = 5,
        Golden = 6,
        Height = 7,
        Key8 = 8,
        FlashInterval = 9,
        HasObjective = 10,
        Layer = 11,
        WatchedActor = 12,
        Board = 13,
        FirstCheckpoint = 14,
        Input1 = 15,
        Input2 = 16,
        Input3 = 17,
        Input4 = 18,
        Input5 = 19,
        Input6 = 20,
        Input7 = 21,
        Input8 = 22,
        Input9 = 23,
        Input10 = 24,
        Connection1 = 25,
        Connection2 = 26,
        Connection3 = 27,
        Connection4 = 28,
        HideTrigger = 29,
        SaucerLink = 30,
        FirstRiverMark = 31,
        NextMark = 32,
        PathMark = 33,
        GeneratorPath = 34,
        PenMark = 35,
        WatchedPickup = 36,
        EntryArea = 37,
        ExitArea = 38,
        Owner = 39,
        SpawnMark = 40,
        Destination = 41,
        Target1 = 42,
        Target2 = 43,
        Target3 = 44,
        Target4 = 45,
        Target5 = 46,
        Target6 = 47,
        Target7 = 48,
        Target8 = 49,
        Target9 = 50,
        Target10 = 51,
        Trigger = 52,
        RunOverActor = 53,
        Loop = 54,
        FlatBattery = 55,
        MaxDelay = 56,
        MinDelay = 57,
        MinSheep = 58,
        IgnoreDanger = 59,
        ObjectiveText = 60,
        Lit = 61,
        Opacity = 62,
        Script = 63,
        Pattern0 = 64,
        Pattern1 = 65,
        Pattern2 = 66,
        Pattern3 = 67,
        Pattern4 = 68,
        Pattern5 = 69,
        Pattern6 = 70,
        Pattern7 = 71,
        Pattern8 = 72,
        Pattern9 = 73,
        SheepFlag = 74,
        RecruitCastId = 75,
        Respawn = 76,
        Key77 = 77,
        RunOverCount = 78,
        Sound = 79,
        Speed = 80,
        TimeLimit = 81,
        StillFigure = 82,
        InitialState = 83,
        VariantName = 84,
        WindX = 85,
        WindY = 86,
        Width = 87,
        X = 88,
        Y = 89,
        Altitude = 90,
    };

    // Keys 12 (WatchedActor) to 53 (RunOverActor) name other objects by id,
    // with 0 for none.
    static constexpr bool isLinkKey(PropertyKey key) {
        return key >= PropertyKey::WatchedActor && key <= PropertyKey::RunOverActor;
    }

    // Highest key number a record may carry.
    static constexpr std::uint32_t LastPropertyKey = 90;

    struct Property {
        PropertyKey key;
        // A view of constant text that outlives every record; no terminator.
        std::string_view value;
    };

    struct Object {
        Class cls = Class::Empty;
        std::uint32_t id = 0;
        Vector2 position;
        std::uint32_t layer = 0;
        Variant variant = 0;
        // In stored order; each key at most once in every shipped level.
        std::vector<Property> properties;

        // The first property with `key`, or null.
        Property const* find(PropertyKey key) const;

        // An optional '-' and decimal digits, anything after them ignored;
        // no digit at the start or a value outside 32 bits gives `def`.
        int getInt(PropertyKey key, int def) const;
        // A decimal number after optional white space, the rest ignored;
        // present text without a number reads as 0.0, not as `def`.
        float getFloat(PropertyKey key, float def) const;
        // Exactly "true" or "1" is true; any other present text is false.
        bool getBool(PropertyKey key, bool def) const;
    };

    std::string file;
    std::string title;
    std::uint8_t mineDetector = 0;
    std::int32_t grenades = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t tileWidth = 0;
    std::int32_t tileHeight = 0;
    // Never larger than the tile grid; smaller in some levels.
    Vector2 size;
    // width * height ids, row by row from the top left.
    std::vector<std::uint16_t> tiles;
    // In stored order: the loader builds actors in this order.
    std::vector<Object> objects;
};

// The key's name as the level source writes it ("NextMark", "Key8"), or ""
// for a number that names no key.
std::string_view PropertyKeyName(LevelData::PropertyKey key);
