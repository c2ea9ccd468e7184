/*
 * Reads typed values out of the text properties of a level object and names property keys. The
 * three getters share find() and return the caller's default when the property is absent. They
 * differ on text they can't read: getInt() still gives the default, getFloat() gives 0 and
 * getBool() gives false.
 */
#include "game/levels/LevelData.h"

#include <charconv>
#include <cmath>

// A linear search, so the first of two equal keys wins. The result points into `properties` and is
// valid only while that vector is unchanged.
LevelData::Property const* LevelData::Object::find(PropertyKey key) const {
    for (Property const& property : properties) {
        if (property.key == key) {
            return &property;
        }
    }
    return nullptr;
}

int LevelData::Object::getInt(PropertyKey key, int def) const {
    Property const* property = find(key);
    if (!property) {
        return def;
    }
    const std::string_view text = property->value;
    int value = 0;
    // from_chars takes exactly an optional '-' and digits, and reports a
    // value past 32 bits as out of range.
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    // "12px" gives 12, while "px", "+5", " 5" and "3000000000" give the default.
    return error == std::errc() ? value : def;
}

float LevelData::Object::getFloat(PropertyKey key, float def) const {
    Property const* property = find(key);
    if (!property) {
        return def;
    }
    char const* first = property->value.data();
    char const* last = first + property->value.size();
    // from_chars does not skip white space, so it is done here; '\t' to '\r' covers tab, line
    // feed, vertical tab, form feed and carriage return.
    while (first != last && (*first == ' ' || (*first >= '\t' && *first <= '\r'))) {
        ++first;
    }
    // from_chars rejects a leading '+', so "+2.5" is read from the 2. "+-5" keeps its plus and
    // thus reads as 0 instead of -5, and the length test keeps first[1] inside the text for a lone
    // "+".
    if (first != last && *first == '+' && last - first > 1 && first[1] != '-') {
        ++first;
    }
    float value = 0.0f;
    auto const [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    (void)end;
    // Only a finite decimal number counts: "nan", "inf" and values past the
    // float range read like any other text without a number.
    if (error != std::errc() || !std::isfinite(value)) {
        return 0.0f;
    }
    return value;
}

bool LevelData::Object::getBool(PropertyKey key, bool def) const {
    Property const* property = find(key);
    if (!property) {
        return def;
    }
    // The default plays no part once the property is present: "yes" is false even when `def` is
    // true.
    return property->value == "true" || property->value == "1";
}

namespace {

// Indexed by key number. Keys start at 1, so slot 0 is a filler that puts "Amount" at index 1.
constexpr std::string_view keyNames[LevelData::LastPropertyKey + 1] = {
    "",
    "Amount",
    "CastId",
    "Cutscene",
    "Delay",
    "Energy",
    "Golden",
    "Height",
    "Key8",
    "FlashInterval",
    "HasObjective",
    "Layer",
    "WatchedActor",
    "Board",
    "FirstCheckpoint",
    "Input1",
    "Input2",
    "Input3",
    "Input4",
    "Input5",
    "Input6",
    "Input7",
    "Input8",
    "Input9",
    "Input10",
    "Connection1",
    "Connection2",
    "Connection3",
    "Connection4",
    "HideTrigger",
    "SaucerLink",
    "FirstRiverMark",
    "NextMark",
    "PathMark",
    "GeneratorPath",
    "PenMark",
    "WatchedPickup",
    "EntryArea",
    "ExitArea",
    "Owner",
    "SpawnMark",
    "Destination",
    "Target1",
    "Target2",
    "Target3",
    "Target4",
    "Target5",
    "Target6",
    "Target7",
    "Target8",
    "Target9",
    "Target10",
    "Trigger",
    "RunOverActor",
    "Loop",
    "FlatBattery",
    "MaxDelay",
    "MinDelay",
    "MinSheep",
    "IgnoreDanger",
    "ObjectiveText",
    "Lit",
    "Opacity",
    "Script",
    "Pattern0",
    "Pattern1",
    "Pattern2",
    "Pattern3",
    "Pattern4",
    "Pattern5",
    "Pattern6",
    "Pattern7",
    "Pattern8",
    "Pattern9",
    "SheepFlag",
    "RecruitCastId",
    "Respawn",
    "Key77",
    "RunOverCount",
    "Sound",
    "Speed",
    "TimeLimit",
    "StillFigure",
    "InitialState",
    "VariantName",
    "WindX",
    "WindY",
    "Width",
    "X",
    "Y",
    "Altitude",
};

// These two checks catch a missing or extra name, which would shift "Trigger" from 52 or
// "Altitude" from 90.
static_assert(keyNames[static_cast<std::uint32_t>(LevelData::PropertyKey::Trigger)] == "Trigger");
static_assert(keyNames[static_cast<std::uint32_t>(LevelData::PropertyKey::Altitude)] == "Altitude");

} // namespace

std::string_view PropertyKeyName(LevelData::PropertyKey key) {
    auto const n = static_cast<std::uint32_t>(key);
    // The comparison is <= because LastPropertyKey is the highest index, 90, and not the count of
    // 91.
    return n <= LevelData::LastPropertyKey ? keyNames[n] : std::string_view();
}
