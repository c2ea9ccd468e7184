/*
 * Translates between class numbers and names in both directions through one table. ClassName()
 * uses the number as an index, while ClassFromName() scans for the text and returns the index as
 * the class, so both depend on the table having exactly the order of the enum.
 */
#include "game/levels/Class.h"

namespace {

// A new class needs its name at the same place here as in the enum, and ClassCount raised with it.
constexpr std::string_view classNames[ClassCount] = {
    "Empty",
    "Unknown",
    "AirStrike",
    "Alien",
    "AmbientSound",
    "Barrel",
    "Barrier",
    "Brain",
    "Building",
    "Bulb",
    "Car",
    "CheckpointMark",
    "Cloud",
    "CutscenePlaybackActor",
    "Decal",
    "DestroyGoldenSaucer",
    "Enemy",
    "EnemyGenerator",
    "FloatingObject",
    "FurBall",
    "KillAllEnemy",
    "LaserTurret",
    "LevelMusicTheme",
    "LinkedMark",
    "Mark",
    "Mine",
    "PickupGrenades",
    "PickupHint",
    "PickupMoney",
    "PickupPortable",
    "PickupRankBoost",
    "PickupTimeFast",
    "PickupTimeSlow",
    "PlayerStartMark",
    "Raft",
    "Rainbow",
    "RecruitImpostor",
    "Board",
    "BoardPlaybackActor",
    "River",
    "RiverArea",
    "RiverMark",
    "Robot",
    "RuleCheckpoints",
    "RuleKillAllEnemy",
    "RuleLogicalAnd",
    "Saucer",
    "Sheep",
    "SheepPenMark",
    "SoundScapePlaybackActor",
    "Tank",
    "Teleport",
    "Terrain",
    "Thunderstorm",
    "TriggerCheckpoints",
    "TriggerDelay",
    "TriggerDelayRandom",
    "TriggerDestroyEnemyGenerators",
    "TriggerEnergy",
    "TriggerEnter",
    "TriggerKillAllEnemy",
    "TriggerLogicalAnd",
    "TriggerLogicalNot",
    "TriggerLogicalOr",
    "TriggerLose",
    "TriggerMoney",
    "TriggerPickup",
    "TriggerRemoveMines",
    "TriggerRunOverCount",
    "TriggerSheepAlive",
    "TriggerSheepInPen",
    "TriggerStayAlive",
    "TriggerSwitch",
    "TriggerTimeLimit",
    "TriggerWin",
    "WeatherEffectRain",
    "WeatherEffectSnow",
    "Wind",
};

// A name left out before "Wind" moves it off index 77 and stops the build. Two swapped names
// elsewhere would still pass, so compare the order by eye.
static_assert(classNames[static_cast<std::uint32_t>(Class::Wind)] == "Wind");
static_assert(classNames[static_cast<std::uint32_t>(Class::TriggerCheckpoints)] == "TriggerCheckpoints");

} // namespace

std::string_view ClassName(Class c) {
    auto const n = static_cast<std::uint32_t>(c);
    // A Class can hold any 32-bit number, so the range is checked before indexing: 77 gives
    // "Wind", 78 gives "?".
    return n < ClassCount ? classNames[n] : std::string_view("?");
}

bool ClassFromName(std::string_view name, Class& out) {
    for (std::uint32_t n = 0; n < ClassCount; ++n) {
        // The match is case-sensitive, and `out` is left untouched when nothing matches.
        if (classNames[n] == name) {
            out = static_cast<Class>(n);
            return true;
        }
    }
    return false;
}
