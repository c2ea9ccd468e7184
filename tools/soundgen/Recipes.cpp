#include "tools/soundgen/Recipes.h"

#include <cctype>
#include <cstdlib>

namespace {

enum class Shape { OneShot, Loop };

struct Entry {
    std::string_view prefix;
    Recipe recipe;
    Shape shape;
    float peak; // loudness of the family relative to full scale
};

// The longest matching prefix chooses the recipe.
constexpr Entry entries[] = {
    {"AcidHitCharacter", FleshHit, Shape::OneShot, 0.8f},
    {"AcidSpit", AcidSpit, Shape::OneShot, 0.7f},
    {"AirportTraffic", AirportTraffic, Shape::Loop, 0.4f},
    {"AlienVoice", AlienVoice, Shape::OneShot, 0.75f},
    {"Atmo", Wind, Shape::Loop, 0.35f},
    {"BulletHitCharacter", FleshHit, Shape::OneShot, 0.8f},
    {"CarCrash", CarCrash, Shape::OneShot, 0.9f},
    {"CarDoorShut", CarDoorShut, Shape::OneShot, 0.8f},
    {"CarEngineLoop", EngineLoop, Shape::Loop, 0.55f},
    {"CarEngineStart", EngineStart, Shape::OneShot, 0.6f},
    {"CarEngineStop", EngineStop, Shape::OneShot, 0.6f},
    {"CarExplode", Explosion, Shape::OneShot, 0.95f},
    {"CarLowBattery", Beeps, Shape::OneShot, 0.5f},
    {"CarRemoteBeep", Beeps, Shape::OneShot, 0.5f},
    {"Finale01", Pad, Shape::OneShot, 0.5f},
    {"FurBallRolling", FurBallRolling, Shape::Loop, 0.5f},
    {"FurballPop", FurBallPop, Shape::OneShot, 0.8f},
    {"GibBig", Gibs, Shape::OneShot, 0.85f},
    {"GibsLow", Gibs, Shape::OneShot, 0.75f},
    {"GrenadeHitGround", GrenadeHitGround, Shape::OneShot, 0.7f},
    {"GrenadeHitWater", Splash, Shape::OneShot, 0.7f},
    {"GrenadeThrow", Whoosh, Shape::OneShot, 0.5f},
    {"Laser", LaserShot, Shape::OneShot, 0.7f},
    {"LaserBigHit", LaserBigHit, Shape::OneShot, 0.85f},
    {"LaserHit", LaserHit, Shape::OneShot, 0.7f},
    {"LaserOutOfRange", LaserFizzle, Shape::OneShot, 0.55f},
    {"LaserTurretHum", LaserHum, Shape::Loop, 0.45f},
    {"MachineGun", Gunshot, Shape::OneShot, 0.95f},
    {"MenuBlip", MenuBlip, Shape::OneShot, 0.6f},
    {"MenuClick", MenuClick, Shape::OneShot, 0.6f},
    {"MetalHit", MetalHit, Shape::OneShot, 0.75f},
    {"MetalHitRic", MetalHitRic, Shape::OneShot, 0.75f},
    {"Pickup", Pickup, Shape::OneShot, 0.6f},
    {"Ricochet", Ricochet, Shape::OneShot, 0.7f},
    {"RobotExplode", Explosion, Shape::OneShot, 0.95f},
    {"RobotIdle", RobotIdle, Shape::Loop, 0.45f},
    {"RobotMotor", RobotMotor, Shape::OneShot, 0.55f},
    {"RobotWalk", RobotWalk, Shape::Loop, 0.6f},
    {"RocketLoop", RocketLoop, Shape::Loop, 0.6f},
    {"RocketStart", RocketStart, Shape::OneShot, 0.8f},
    {"SaucerBackground", SaucerDrone, Shape::Loop, 0.4f},
    {"SaucerExplode", Explosion, Shape::OneShot, 0.95f},
    {"SaucerNoise", SaucerNoise, Shape::OneShot, 0.5f},
    {"Sheep", Sheep, Shape::OneShot, 0.6f},
    {"SheepBell", SheepBell, Shape::OneShot, 0.45f},
    {"SonicBoom", SonicBoom, Shape::OneShot, 0.95f},
    {"TankEngineLoop", EngineLoop, Shape::Loop, 0.6f},
    {"TankEngineStart", EngineStart, Shape::OneShot, 0.65f},
    {"TankEngineStop", EngineStop, Shape::OneShot, 0.65f},
    {"Teleport", Teleport, Shape::OneShot, 0.6f},
    {"Wade", Splash, Shape::OneShot, 0.45f},
    {"Walk", Footstep, Shape::OneShot, 0.45f},
    {"checkpoint", Chime, Shape::OneShot, 0.55f},
    {"cricket", Crickets, Shape::Loop, 0.35f},
    {"grenadeExplode", Explosion, Shape::OneShot, 0.95f},
    {"mine_beep", Beeps, Shape::OneShot, 0.5f},
    {"music_theme", MusicTheme, Shape::OneShot, 0.8f},
    {"music_", MusicJingle, Shape::OneShot, 0.8f},
    {"n", BrainVoice, Shape::OneShot, 0.6f},
    {"rain", Rain, Shape::Loop, 0.35f},
    {"structureExplode", Explosion, Shape::OneShot, 0.95f},
    {"thunder", Thunder, Shape::OneShot, 0.95f},
    {"tucka", ChimeLoop, Shape::Loop, 0.4f},
    {"use_nothing", EmptyClick, Shape::OneShot, 0.5f},
    {"", Pad, Shape::OneShot, 0.3f}, // the ids without a name
};

Entry const& entryFor(std::string_view name) {
    Entry const* best = &entries[std::size(entries) - 1];
    for (Entry const& e : entries)
        if (!e.prefix.empty() && name.substr(0, e.prefix.size()) == e.prefix && e.prefix.size() > best->prefix.size())
            best = &e;
    return *best;
}

int variantOf(std::string_view name) {
    size_t end = name.size(), start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])))
        --start;
    return start < end ? std::atoi(std::string(name.substr(start)).c_str()) : 0;
}

} // namespace

std::vector<float> SynthesizeSound(SoundRow const& row) {
    Entry const& entry = entryFor(row.name);
    // The music theme wraps its own notes around the loop point.
    bool folds = entry.shape == Shape::Loop;
    uint64_t overlap = folds ? std::min<uint64_t>(row.frames / 4, uint64_t(0.25f * synth::rate)) : 0;
    Take take{row, variantOf(row.name), row.frames + overlap, row.channels, synth::Noise(row.id), {}};
    if (row.name.empty())
        take.variant = int(row.id);
    take.samples.assign(take.frames * row.channels, 0.0f);
    entry.recipe(take);
    if (folds)
        synth::foldLoop(take.samples, row.channels, row.frames);
    else if (entry.recipe != MusicTheme)
        synth::fadeEdges(take.samples, row.channels, 32, uint64_t(0.01f * synth::rate));
    synth::normalize(take.samples, entry.peak);
    return std::move(take.samples);
}
