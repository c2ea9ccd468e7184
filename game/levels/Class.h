#pragma once

// The kinds of object a level record can hold. The numbers are stored in the
// compiled records, so they never change; the trigger kinds (54 to 74) are
// kept in alphabetical order. Which actor each class makes is the loader's
// business, not this list's.

#include <cstdint>
#include <string_view>

enum class Class : std::uint32_t {
    Empty,
    Unknown,
    AirStrike,
    Alien,
    AmbientSound,
    Barrel,
    Barrier,
    Brain,
    Building,
    Bulb,
    Car,
    CheckpointMark,
    Cloud,
    CutscenePlaybackActor,
    Decal,
    DestroyGoldenSaucer,
    Enemy,
    EnemyGenerator,
    FloatingObject,
    FurBall,
    KillAllEnemy,
    LaserTurret,
    LevelMusicTheme,
    LinkedMark,
    Mark,
    Mine,
    PickupGrenades,
    PickupHint,
    PickupMoney,
    PickupPortable,
    PickupRankBoost,
    PickupTimeFast,
    PickupTimeSlow,
    PlayerStartMark,
    Raft,
    Rainbow,
    RecruitImpostor,
    Board,
    BoardPlaybackActor,
    River,
    RiverArea,
    RiverMark,
    Robot,
    RuleCheckpoints,
    RuleKillAllEnemy,
    RuleLogicalAnd,
    Saucer,
    Sheep,
    SheepPenMark,
    SoundScapePlaybackActor,
    Tank,
    Teleport,
    Terrain,
    Thunderstorm,
    TriggerCheckpoints,
    TriggerDelay,
    TriggerDelayRandom,
    TriggerDestroyEnemyGenerators,
    TriggerEnergy,
    TriggerEnter,
    TriggerKillAllEnemy,
    TriggerLogicalAnd,
    TriggerLogicalNot,
    TriggerLogicalOr,
    TriggerLose,
    TriggerMoney,
    TriggerPickup,
    TriggerRemoveMines,
    TriggerRunOverCount,
    TriggerSheepAlive,
    TriggerSheepInPen,
    TriggerStayAlive,
    TriggerSwitch,
    TriggerTimeLimit,
    TriggerWin,
    WeatherEffectRain,
    WeatherEffectSnow,
    Wind,
};

inline constexpr std::uint32_t ClassCount = 78;

// The class's name ("Alien"), or "?" for a number past the last class.
std::string_view ClassName(Class c);

// The class whose name is exactly `name`; false when no class has it.
bool ClassFromName(std::string_view name, Class& out);
