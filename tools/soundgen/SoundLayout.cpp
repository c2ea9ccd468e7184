/*
 * Gives each sound its length in frames so that the two banks come out at exactly the sizes in the
 * header. LayOutSounds first gives each row its fixed or nominal length, then has fill stretch or
 * shrink a few named sounds until each run of mono ids reaches its total. One stereo row is set by
 * subtraction, and the sums are compared with the bank sizes last. A layout that does not fit ends
 * the program, so a caller never receives a partial one.
 */
#include "tools/soundgen/SoundLayout.h"

#include "tools/soundgen/SoundNames.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

namespace {

struct Nominal {
    std::string_view prefix;
    double seconds;
};

// Typical lengths by family; the longest prefix that matches wins.
constexpr Nominal nominals[] = {
    {"AcidHitCharacter", 0.3},
    {"AcidSpit", 0.3},
    {"AlienVoiceHurt", 0.55},
    {"AlienVoiceIdle", 1.1},
    {"BulletHitCharacter", 0.25},
    {"CarCrash", 0.9},
    {"CarDoorShut", 0.45},
    {"CarEngineLoop", 2.0},
    {"CarEngineStart", 1.2},
    {"CarEngineStop", 0.9},
    {"CarExplode", 2.2},
    {"CarLowBattery", 0.9},
    {"CarRemoteBeep", 0.6},
    {"Finale01", 8.0},
    {"FurBallRolling", 1.6},
    {"FurballPop", 0.35},
    {"GibBig", 0.8},
    {"GibsLow", 0.55},
    {"GrenadeHitGround", 0.22},
    {"GrenadeHitWater", 0.7},
    {"GrenadeThrow", 0.3},
    {"Laser", 0.4},
    {"LaserBigHit", 0.9},
    {"LaserHit", 0.3},
    {"LaserOutOfRange", 0.45},
    {"LaserTurretHum", 2.0},
    {"MachineGun", 0.4},
    {"MetalHitRic", 0.55},
    {"MetalHit", 0.3},
    {"PickupAmmo", 0.4},
    {"PickupHint", 0.7},
    {"PickupMoney", 0.5},
    {"PickupPortable", 0.6},
    {"PickupRankBoost", 1.2},
    {"PickupTimeFast", 0.9},
    {"PickupTimeSlow", 0.9},
    {"Ricochet", 0.6},
    {"RobotExplode", 1.8},
    {"RobotIdle", 2.0},
    {"RobotMotor", 0.6},
    {"RobotWalk", 1.0},
    {"RocketLoop", 1.0},
    {"RocketStart", 0.9},
    {"SaucerExplode", 3.5},
    {"SaucerNoise", 2.5},
    {"Sheep", 0.9},
    {"SheepBell", 1.3},
    {"SonicBoom", 1.6},
    {"TankEngineLoop", 2.0},
    {"TankEngineStart", 1.6},
    {"TankEngineStop", 1.2},
    {"TeleportShort", 0.6},
    {"Teleport_", 1.6},
    {"Wade", 0.4},
    {"Walk", 0.22},
    {"checkpoint", 0.9},
    {"cricket", 6.0},
    {"grenadeExplode", 1.8},
    {"mine_beep", 0.15},
    {"n", 1.1},
    {"structureExplode", 2.4},
    {"thunder", 4.0},
    {"", 0.5},
};

// Lengths the game's table fixes, in frames.
const std::map<uint32_t, uint64_t> fixedFrames = {
    {939, 14544},   {940, 11296},     {944, 331776},  {1075, 8098},   {1076, 2009}, {1176, 372224}, {1177, 264600},
    {1178, 308700}, {1180, 13352125}, {1209, 705600}, {1210, 705600}, {1211, 3228}, {1212, 3016},
};

// These ids go to the stereo bank and are kept out of the runs given to fill, whose totals count
// mono frames.
bool isStereo(uint32_t id) { return id == 1075 || (id >= 1176 && id <= 1180); }

// "LaserBigHit" matches both "Laser" and "LaserBigHit" and takes the longer one's 0.9 s, wherever
// the two stand in the table. The empty prefix matches any name, so best is never null at the end;
// removing that entry would break this.
double nominalSeconds(std::string_view name) {
    Nominal const* best = nullptr;
    for (Nominal const& n : nominals) {
        // substr stops at the end of a short name, which then simply fails to match a longer
        // prefix.
        if (name.substr(0, n.prefix.size()) == n.prefix && (!best || n.prefix.size() > best->prefix.size()))
            best = &n;
    }
    return best->seconds;
}

// Makes the rows in ids add up to total frames. The fillers lose their nominal length and share
// what the other rows leave.
void fill(std::vector<SoundRow>& rows, std::vector<uint32_t> ids, uint64_t total,
          std::vector<std::string_view> const& fillers) {
    uint64_t used = 0;
    std::vector<SoundRow*> flexible;
    for (uint32_t id : ids) {
        // Relies on rows being in id order without gaps.
        SoundRow& row = rows[id - firstSoundId];
        bool isFiller = false;
        for (std::string_view f : fillers)
            isFiller |= row.name == f;
        if (isFiller)
            flexible.push_back(&row);
        else
            used += row.frames;
    }
    // The subtraction below is unsigned and would wrap if the other rows took more than the total;
    // an exact fit is refused too, as it would leave the fillers without length.
    if (flexible.empty() || used >= total) {
        std::fprintf(stderr, "soundgen: a span of sounds does not fit its bank\n");
        std::exit(1);
    }
    uint64_t share = (total - used) / flexible.size();
    for (SoundRow* row : flexible)
        row->frames = share;
    // The last filler takes the remainder of the division: 100 frames over three fillers give 33,
    // 33 and 34.
    flexible.back()->frames += (total - used) - share * flexible.size();
}

} // namespace

std::vector<SoundRow> LayOutSounds() {
    std::vector<SoundRow> rows;
    for (uint32_t i = 0; i < soundCount; ++i) {
        uint32_t id = firstSoundId + i;
        SoundRow row{id, soundNames[i], uint8_t(isStereo(id) ? 2 : 1), 0};
        auto fixed = fixedFrames.find(id);
        // A fixed length wins over the nominal one. Sounds without a name match just the empty
        // prefix and get 0.5 s.
        row.frames =
            fixed != fixedFrames.end() ? fixed->second : uint64_t(std::llround(nominalSeconds(row.name) * sampleRate));
        rows.push_back(row);
    }
    // Both ends are included. Of the runs below, the last is the one that crosses stereo ids, 1176
    // to 1180.
    auto idsOf = [](uint32_t first, uint32_t last) {
        std::vector<uint32_t> ids;
        for (uint32_t id = first; id <= last; ++id)
            if (!isStereo(id))
                ids.push_back(id);
        return ids;
    };
    // Runs of ids whose lengths must add up to the bank layout around the
    // fixed rows; the sounds named take up whatever the others leave.
    fill(rows, idsOf(941, 943), 24438, {"AcidHitCharacter3", "AcidSpit_1", "AcidSpit_2"});
    fill(rows, idsOf(945, 1074), 6760582, {"AtmoDesert1", "AtmoGrass01", "AtmoGrass02", "AtmoSnow01"});
    // The three totals make 17233895 frames; with the 1777069 of the fixed mono rows that is
    // 19010964, the mono bank's size at two bytes each. Changing a total or a fixed length means
    // adjusting another to match.
    fill(rows, idsOf(1077, 1208), 10448875,
         {"SaucerBackground1", "SaucerBackground2", "SaucerBackground3", "SaucerBackground4", "rain2"});
    // Rows 1177 to 1179 share 957952 frames, which leaves 384652 for this one.
    rows[1179 - firstSoundId].frames = 957952 - 264600 - 308700;

    uint64_t mono = 0, stereo = 0;
    for (SoundRow const& row : rows)
        (row.channels == 1 ? mono : stereo) += row.frames * row.channels * 2;
    // Must match to the byte, because CheckSoundBanks finds each sound by adding up the lengths
    // before it.
    if (mono != monoBankBytes || stereo != stereoBankBytes) {
        std::fprintf(stderr, "soundgen: banks of %llu and %llu bytes do not match the layout\n",
                     (unsigned long long)mono, (unsigned long long)stereo);
        std::exit(1);
    }
    return rows;
}
