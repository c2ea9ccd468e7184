/*
 * Checks the functions that hand out groups of sound ids. One table pins the size and both end
 * members of eight groups, another test compares two calls for the same group, and the last walks
 * a hand-kept list of getters and looks up each id they give in the sound bank. A getter takes no
 * arguments and returns a SoundSet with ids and a count, so the tests can call them all through
 * plain function pointers.
 */
#include "game/data/SoundCatalogue.h"
#include "game/data/SoundTable.h"
#include "game/sound/Sounds.h"

#include <gtest/gtest.h>

namespace {

struct SetCase {
    char const* name;
    SoundSet (*set)();
    size_t count;
    uint32_t first;
    uint32_t last;
};

// A group of one, such as CarEngineStop or Teleport, has the same id as first and last, because
// ids[0] and ids[count - 1] are then the same element.
const SetCase setCases[] = {
    {"Walk", Sounds::Walk, 14, Assets::Sound::Walk1, Assets::Sound::Walk14},
    {"AlienVoiceHurt", Sounds::AlienVoiceHurt, 17, Assets::Sound::AlienVoiceHurt_1, Assets::Sound::AlienVoiceHurt_17},
    {"AlienVoiceIdle", Sounds::AlienVoiceIdle, 39, Assets::Sound::AlienVoiceIdle_1, Assets::Sound::AlienVoiceIdle_39},
    {"BrainVoice", Sounds::BrainVoice, 23, Assets::Sound::n1, Assets::Sound::n23},
    {"TankEngineStop", Sounds::TankEngineStop, 2, Assets::Sound::TankEngineStop1, Assets::Sound::TankEngineStop2},
    {"CarEngineStop", Sounds::CarEngineStop, 1, Assets::Sound::CarEngineStop1, Assets::Sound::CarEngineStop1},
    {"Teleport", Sounds::Teleport, 1, Assets::Sound::Teleport_1, Assets::Sound::Teleport_1},
    {"Thunder", Sounds::Thunder, 2, Assets::Sound::thunder1, Assets::Sound::thunder2},
};

} // namespace

TEST(SoundSets, MembersFollowTheNumbersInTheirNames) {
    for (SetCase const& c : setCases) {
        SoundSet set = c.set();
        // A wrong count ends the test here, before it is used as an index: with a count of 0,
        // set.count - 1 would wrap round to a huge number.
        ASSERT_EQ(set.count, c.count) << c.name;
        EXPECT_EQ(set.ids[0], c.first) << c.name;
        EXPECT_EQ(set.ids[set.count - 1], c.last) << c.name;
    }
    // Numeric order differs from id order: _10 sorts before _2 in the catalogue.
    EXPECT_LT(Assets::Sound::AlienVoiceHurt_10, Assets::Sound::AlienVoiceHurt_2);
    // A group sorted by id would have _10 ahead of _2, so finding _2 in second place shows that
    // the group follows the numbers.
    EXPECT_EQ(Sounds::AlienVoiceHurt().ids[1], Assets::Sound::AlienVoiceHurt_2);
}

TEST(SoundSets, EveryCallReturnsTheSameView) {
    SoundSet a = Sounds::MachineGun(), b = Sounds::MachineGun();
    EXPECT_EQ(a.ids, b.ids);
    EXPECT_EQ(a.count, b.count);
}

TEST(SoundSets, EveryMemberIsInTheBank) {
    SoundSet (*all[])() = {
        Sounds::Laser,
        Sounds::AlienVoiceHurt,
        Sounds::AlienVoiceIdle,
        Sounds::GibBig,
        Sounds::GibsLow,
        Sounds::BrainVoice,
        Sounds::GrenadeExplode,
        Sounds::StructureExplode,
        Sounds::RobotExplode,
        Sounds::CarExplode,
        Sounds::SaucerExplode,
        Sounds::FurBallPop,
        Sounds::FurBallRolling,
        Sounds::GrenadeHitGround,
        Sounds::GrenadeHitWater,
        Sounds::LaserTurretHum,
        Sounds::MachineGun,
        Sounds::Checkpoint,
        Sounds::MineBeep,
        Sounds::Ricochet,
        Sounds::MetalHit,
        Sounds::MetalHitRic,
        Sounds::BulletHitCharacter,
        Sounds::LaserHit,
        Sounds::AcidSpit,
        Sounds::AcidHitCharacter,
        Sounds::LaserBigHit,
        Sounds::LaserOutOfRange,
        Sounds::UseNothing,
        Sounds::GrenadeThrow,
        Sounds::Wade,
        Sounds::Walk,
        Sounds::PickupAmmo,
        Sounds::PickupMoney,
        Sounds::PickupHint,
        Sounds::PickupPortable,
        Sounds::PickupRankBoost,
        Sounds::PickupTimeFast,
        Sounds::PickupTimeSlow,
        Sounds::RobotMotor,
        Sounds::RobotIdle,
        Sounds::RobotWalk,
        Sounds::RocketStart,
        Sounds::RocketLoop,
        Sounds::Sheep,
        Sounds::SheepBell,
        Sounds::SonicBoom,
        Sounds::TankEngineStart,
        Sounds::TankEngineLoop,
        Sounds::TankEngineStop,
        Sounds::TeleportShort,
        Sounds::Teleport,
        Sounds::CarEngineStart,
        Sounds::CarEngineLoop,
        Sounds::CarEngineStop,
        Sounds::CarDoorShut,
        Sounds::CarCrash,
        Sounds::CarLowBattery,
        Sounds::Thunder,
    };
    // The list is kept by hand, so adding or dropping a getter means changing this number too.
    EXPECT_EQ(std::size(all), 59u);
    for (auto set : all) {
        SoundSet s = set();
        // An empty group would run through the loop below without a single lookup and pass, so it
        // is stopped here.
        ASSERT_GT(s.count, 0u);
        for (size_t i = 0; i < s.count; ++i)
            EXPECT_NE(soundBank.lookup(s.ids[i]), SoundBank::notFound) << s.ids[i];
    }
}
