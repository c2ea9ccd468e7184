/*
 * Turns one sound row into finished samples, with a table tying name prefixes to a synthesis
 * function, a shape and a loudness class. The row's name picks the table entry. A zeroed Take then
 * goes through the recipe, the loop fold if the shape asks for one, and mastering, in that order.
 * What changes during this lives in the local Take, and the table is constant, so several threads
 * can make different rows at once as long as the recipes share no state either.
 */
#include "tools/soundgen/Recipes.h"

#include "tools/soundgen/Mastering.h"

#include <cctype>
#include <cstdlib>

namespace {

// The longest matching prefix chooses the recipe.
constexpr SoundRecipe recipes[] = {
    {"AcidHitCharacter", FleshHit, Shape::OneShot, SoundClasses::impact},
    {"AcidSpit", AcidSpit, Shape::OneShot, SoundClasses::impact},
    {"AirportTraffic", AirportTraffic, Shape::Loop, SoundClasses::drone},
    {"AlienVoice", AlienVoice, Shape::OneShot, SoundClasses::voice},
    {"Atmo", Wind, Shape::Loop, SoundClasses::ambience},
    {"BulletHitCharacter", FleshHit, Shape::OneShot, SoundClasses::impact},
    {"CarCrash", CarCrash, Shape::OneShot, SoundClasses::impact},
    {"CarDoorShut", CarDoorShut, Shape::OneShot, SoundClasses::foley},
    {"CarEngineLoop", EngineLoop, Shape::Loop, SoundClasses::engine},
    {"CarEngineStart", EngineStart, Shape::OneShot, SoundClasses::engineChange},
    {"CarEngineStop", EngineStop, Shape::OneShot, SoundClasses::engineChange},
    {"CarExplode", Explosion, Shape::OneShot, SoundClasses::explosion},
    {"CarLowBattery", Beeps, Shape::OneShot, SoundClasses::signal},
    {"CarRemoteBeep", Beeps, Shape::OneShot, SoundClasses::signal},
    {"Finale01", Pad, Shape::OneShot, SoundClasses::signal},
    {"FurBallRolling", FurBallRolling, Shape::Loop, SoundClasses::engine},
    {"FurballPop", FurBallPop, Shape::OneShot, SoundClasses::impact},
    {"GibBig", Gibs, Shape::OneShot, SoundClasses::impact},
    {"GibsLow", Gibs, Shape::OneShot, SoundClasses::impact},
    {"GrenadeHitGround", GrenadeHitGround, Shape::OneShot, SoundClasses::impact},
    {"GrenadeHitWater", Splash, Shape::OneShot, SoundClasses::impact},
    {"GrenadeThrow", Whoosh, Shape::OneShot, SoundClasses::foley},
    {"Laser", LaserShot, Shape::OneShot, SoundClasses::gunfire},
    {"LaserBigHit", LaserBigHit, Shape::OneShot, SoundClasses::impact},
    {"LaserHit", LaserHit, Shape::OneShot, SoundClasses::impact},
    {"LaserOutOfRange", LaserFizzle, Shape::OneShot, SoundClasses::impact},
    {"LaserTurretHum", LaserHum, Shape::Loop, SoundClasses::drone},
    {"MachineGun", Gunshot, Shape::OneShot, SoundClasses::gunfire},
    {"MenuBlip", MenuBlip, Shape::OneShot, SoundClasses::interface},
    {"MenuClick", MenuClick, Shape::OneShot, SoundClasses::interface},
    {"MetalHit", MetalHit, Shape::OneShot, SoundClasses::impact},
    {"MetalHitRic", MetalHitRic, Shape::OneShot, SoundClasses::impact},
    {"Pickup", Pickup, Shape::OneShot, SoundClasses::signal},
    {"Ricochet", Ricochet, Shape::OneShot, SoundClasses::impact},
    {"RobotExplode", Explosion, Shape::OneShot, SoundClasses::explosion},
    {"RobotIdle", RobotIdle, Shape::Loop, SoundClasses::drone},
    {"RobotMotor", RobotMotor, Shape::OneShot, SoundClasses::foley},
    {"RobotWalk", RobotWalk, Shape::Loop, SoundClasses::engine},
    {"RocketLoop", RocketLoop, Shape::Loop, SoundClasses::engine},
    {"RocketStart", RocketStart, Shape::OneShot, SoundClasses::gunfire},
    {"SaucerBackground", SaucerDrone, Shape::Loop, SoundClasses::drone},
    {"SaucerExplode", Explosion, Shape::OneShot, SoundClasses::explosion},
    {"SaucerNoise", SaucerNoise, Shape::OneShot, SoundClasses::signal},
    {"Sheep", Sheep, Shape::OneShot, SoundClasses::voice},
    {"SheepBell", SheepBell, Shape::OneShot, SoundClasses::foley},
    {"SonicBoom", SonicBoom, Shape::OneShot, SoundClasses::explosion},
    {"TankEngineLoop", EngineLoop, Shape::Loop, SoundClasses::engine},
    {"TankEngineStart", EngineStart, Shape::OneShot, SoundClasses::engineChange},
    {"TankEngineStop", EngineStop, Shape::OneShot, SoundClasses::engineChange},
    {"Teleport", Teleport, Shape::OneShot, SoundClasses::signal},
    {"Wade", Splash, Shape::OneShot, SoundClasses::foley},
    {"Walk", Footstep, Shape::OneShot, SoundClasses::foley},
    {"checkpoint", Chime, Shape::OneShot, SoundClasses::signal},
    {"cricket", Crickets, Shape::Loop, SoundClasses::ambience},
    {"grenadeExplode", Explosion, Shape::OneShot, SoundClasses::explosion},
    {"mine_beep", Beeps, Shape::OneShot, SoundClasses::signal},
    {"music_theme", MusicTheme, Shape::WrappedLoop, SoundClasses::music},
    {"music_", MusicJingle, Shape::OneShot, SoundClasses::music},
    {"n", BrainVoice, Shape::OneShot, SoundClasses::voice},
    {"rain", Rain, Shape::Loop, SoundClasses::ambience},
    {"structureExplode", Explosion, Shape::OneShot, SoundClasses::explosion},
    {"thunder", Thunder, Shape::OneShot, SoundClasses::explosion},
    {"tucka", ChimeLoop, Shape::Loop, SoundClasses::drone},
    {"use_nothing", EmptyClick, Shape::OneShot, SoundClasses::foley},
    {"", Pad, Shape::OneShot, SoundClasses::interface}, // the ids without a name
};

// Reads the digits at the end of a name as a number: "Finale01" gives 1, and a name that doesn't
// end in a digit gives 0. The digits have to fit an int.
int variantOf(std::string_view name) {
    size_t end = name.size(), start = end;
    // The cast matters because isdigit is undefined for negative values, which a plain char
    // outside ASCII can have.
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])))
        --start;
    // The copy into a string gives atoi the terminating zero that a string_view doesn't promise.
    return start < end ? std::atoi(std::string(name.substr(start)).c_str()) : 0;
}

} // namespace

// Matching is case-sensitive and doesn't depend on the table's order, save for the last entry.
// "music_theme" matches both "music_theme" (11 characters) and "music_" (6), and the longer one
// wins wherever it stands.
SoundRecipe const& RecipeFor(std::string_view name) {
    // The entry with the empty prefix has to stay last: it is the starting point, its length of 0
    // loses to any real match, and it also serves names that match nothing.
    SoundRecipe const* best = &recipes[std::size(recipes) - 1];
    for (SoundRecipe const& r : recipes)
        if (!r.prefix.empty() && name.substr(0, r.prefix.size()) == r.prefix && r.prefix.size() > best->prefix.size())
            best = &r;
    return *best;
}

std::vector<float> SynthesizeSound(SoundRow const& row) {
    SoundRecipe const& recipe = RecipeFor(row.name);
    bool folds = recipe.shape == Shape::Loop;
    // The extra tail is a quarter of the sound, capped at a quarter of a second: a 0.4 s loop gets
    // 0.1 s, a 3 s loop 0.25 s. A WrappedLoop gets none, because its recipe carries late notes
    // round to the start itself and takes its tempo from the take's frame count.
    uint64_t overlap = folds ? std::min<uint64_t>(row.frames / 4, uint64_t(0.25f * synth::rate)) : 0;
    // Seeding the noise with the row's id makes a sound come out the same on each run, whichever
    // thread makes it.
    Take take{row, variantOf(row.name), row.frames + overlap, row.channels, synth::Noise(row.id), {}};
    // Without a name the variant would be 0 for all these rows, which share one recipe; the id
    // tells them apart.
    if (row.name.empty())
        take.variant = int(row.id);
    // Sized with the overlap included, since Take::add checks its index against `frames` and not
    // against the buffer.
    take.samples.assign(take.frames * row.channels, 0.0f);
    recipe.make(take);
    // Folding comes before mastering, so that levels and seam are worked out on the loop as it
    // will play.
    if (folds)
        synth::foldLoop(take.samples, row.channels, row.frames);
    MasterSound(take.samples, row.channels, recipe.shape, recipe.soundClass);
    // A member of a local isn't moved implicitly on return; without the move the whole buffer
    // would be copied.
    return std::move(take.samples);
}
