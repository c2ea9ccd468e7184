#pragma once

#include <cstdint>

// The small runtime number each actor class reports, by which actors of a
// sort are found. Distinct from the level-object class an actor was made from.
enum class ActorKind : uint8_t {
    None = 0, // stains, holes, debris, flashes, smoke, static props, tombstones, water
    Trigger = 1,
    Recruit = 2,
    RecruitImpostor = 3,
    Board = 4,
    BoardPlaybackActor = 5,
    Vehicle = 6, // cars and tanks
    Alien = 7,
    Brain = 8,
    FurBall = 9,
    Robot = 10,
    CutscenePlaybackActor = 11,
    Raft = 12,
    River = 13,
    RiverArea = 14,
    FloatingObject = 15,
    CheckpointMark = 16,
    Teleport = 17,
    AirStrike = 18,
    Wind = 19,
    Cloud = 20,
    WeatherEffect = 21, // rain and snow
    Thunder = 22,
    Thunderstorm = 23,
    Rainbow = 24,
    Mark = 25, // plain, linked, river, player-start and sheep-pen marks
    EnemyGenerator = 26,
    AmbientSound = 27,
    SoundScapePlaybackActor = 28,
    Rule = 29,
    Mine = 30,
    Explosion = 31, // explosions and sonic booms
    Grenade = 32,
    Saucer = 33,
    LaserTurret = 34,
    Bulb = 35,
    Pickup = 36,
    Sheep = 37,
    Projectile = 38, // projectiles, rockets, falling bombs
    PickupTimeReset = 39,
};

// The enemies that kill-all conditions count.
constexpr bool isEnemyKind(ActorKind k) {
    return k == ActorKind::Alien || k == ActorKind::Brain || k == ActorKind::FurBall || k == ActorKind::Robot;
}

// What walks or drives over the ground: soldiers, vehicles, enemies and
// sheep. Mines go off under them, and a tombstone waits until none stands
// where it falls.
constexpr bool isGroundUnit(ActorKind k) {
    return k == ActorKind::Recruit || k == ActorKind::Vehicle || isEnemyKind(k) || k == ActorKind::Sheep;
}
