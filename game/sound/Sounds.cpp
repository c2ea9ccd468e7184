/*
 * Gives each kind of game sound a function that returns a view of its fixed list of ids. The lists
 * are function-local statics, so the pointer in the returned SoundSet stays valid after the call.
 * Counts come from std::size and follow a list when it is edited. The player uses a random number
 * modulo the count as the index, so both the length and the order of a list decide which recording
 * a given number selects. No list here is empty, which means that each play draws one number.
 */
#include "game/sound/Sounds.h"

#include "game/data/SoundCatalogue.h"

#include <iterator>

namespace Sounds {

namespace Sound = Assets::Sound;

SoundSet Laser() {
    // Three members: a random number of 7 gives 7 % 3 = 1, which is Laser2. Without static the
    // array would be gone by the time the caller reads it.
    static const uint32_t ids[] = {Sound::Laser1, Sound::Laser2, Sound::Laser3};
    return {ids, std::size(ids)};
}

SoundSet AlienVoiceHurt() {
    // Seventeen members: 40 gives 40 % 17 = 6, which is AlienVoiceHurt_7. Indices start at 0 and
    // the suffixes at 1, hence the difference of one.
    static const uint32_t ids[] = {Sound::AlienVoiceHurt_1,  Sound::AlienVoiceHurt_2,  Sound::AlienVoiceHurt_3,
                                   Sound::AlienVoiceHurt_4,  Sound::AlienVoiceHurt_5,  Sound::AlienVoiceHurt_6,
                                   Sound::AlienVoiceHurt_7,  Sound::AlienVoiceHurt_8,  Sound::AlienVoiceHurt_9,
                                   Sound::AlienVoiceHurt_10, Sound::AlienVoiceHurt_11, Sound::AlienVoiceHurt_12,
                                   Sound::AlienVoiceHurt_13, Sound::AlienVoiceHurt_14, Sound::AlienVoiceHurt_15,
                                   Sound::AlienVoiceHurt_16, Sound::AlienVoiceHurt_17};
    return {ids, std::size(ids)};
}

SoundSet AlienVoiceIdle() {
    // Thirty-nine members: 100 gives 100 % 39 = 22, which is AlienVoiceIdle_23.
    static const uint32_t ids[] = {
        Sound::AlienVoiceIdle_1,  Sound::AlienVoiceIdle_2,  Sound::AlienVoiceIdle_3,  Sound::AlienVoiceIdle_4,
        Sound::AlienVoiceIdle_5,  Sound::AlienVoiceIdle_6,  Sound::AlienVoiceIdle_7,  Sound::AlienVoiceIdle_8,
        Sound::AlienVoiceIdle_9,  Sound::AlienVoiceIdle_10, Sound::AlienVoiceIdle_11, Sound::AlienVoiceIdle_12,
        Sound::AlienVoiceIdle_13, Sound::AlienVoiceIdle_14, Sound::AlienVoiceIdle_15, Sound::AlienVoiceIdle_16,
        Sound::AlienVoiceIdle_17, Sound::AlienVoiceIdle_18, Sound::AlienVoiceIdle_19, Sound::AlienVoiceIdle_20,
        Sound::AlienVoiceIdle_21, Sound::AlienVoiceIdle_22, Sound::AlienVoiceIdle_23, Sound::AlienVoiceIdle_24,
        Sound::AlienVoiceIdle_25, Sound::AlienVoiceIdle_26, Sound::AlienVoiceIdle_27, Sound::AlienVoiceIdle_28,
        Sound::AlienVoiceIdle_29, Sound::AlienVoiceIdle_30, Sound::AlienVoiceIdle_31, Sound::AlienVoiceIdle_32,
        Sound::AlienVoiceIdle_33, Sound::AlienVoiceIdle_34, Sound::AlienVoiceIdle_35, Sound::AlienVoiceIdle_36,
        Sound::AlienVoiceIdle_37, Sound::AlienVoiceIdle_38, Sound::AlienVoiceIdle_39};
    return {ids, std::size(ids)};
}

SoundSet GibBig() {
    // With four members only the lowest two bits of the random number matter: binary 10 at the end
    // selects index 2, GibBig_3.
    static const uint32_t ids[] = {Sound::GibBig_1, Sound::GibBig_2, Sound::GibBig_3, Sound::GibBig_4};
    return {ids, std::size(ids)};
}

SoundSet GibsLow() {
    static const uint32_t ids[] = {Sound::GibsLow_1, Sound::GibsLow_2, Sound::GibsLow_3, Sound::GibsLow_4,
                                   Sound::GibsLow_5};
    return {ids, std::size(ids)};
}

SoundSet BrainVoice() {
    // A random number of 50 gives 50 % 23 = 4, which is n5. Reordering the list would change the
    // voice heard for the same number, but not the random sequence itself.
    static const uint32_t ids[] = {Sound::n1,  Sound::n2,  Sound::n3,  Sound::n4,  Sound::n5,  Sound::n6,
                                   Sound::n7,  Sound::n8,  Sound::n9,  Sound::n10, Sound::n11, Sound::n12,
                                   Sound::n13, Sound::n14, Sound::n15, Sound::n16, Sound::n17, Sound::n18,
                                   Sound::n19, Sound::n20, Sound::n21, Sound::n22, Sound::n23};
    return {ids, std::size(ids)};
}

SoundSet GrenadeExplode() {
    // With two members an even random number selects the first and an odd one the second.
    static const uint32_t ids[] = {Sound::grenadeExplode_1, Sound::grenadeExplode_2};
    return {ids, std::size(ids)};
}

SoundSet StructureExplode() {
    static const uint32_t ids[] = {Sound::structureExplode_1, Sound::structureExplode_2};
    return {ids, std::size(ids)};
}

SoundSet RobotExplode() {
    // A single member is always index 0, yet it is wrapped in a set so that playing it still draws
    // a random number. Skipping that draw would shift the numbers that the simulation gets
    // afterwards.
    static const uint32_t ids[] = {Sound::RobotExplode1};
    return {ids, std::size(ids)};
}

SoundSet CarExplode() {
    static const uint32_t ids[] = {Sound::CarExplode1};
    return {ids, std::size(ids)};
}

SoundSet SaucerExplode() {
    // A further recording can be added without touching callers: a play would still draw one
    // number, and only the chosen id could differ.
    static const uint32_t ids[] = {Sound::SaucerExplode_1};
    return {ids, std::size(ids)};
}

SoundSet FurBallPop() {
    static const uint32_t ids[] = {Sound::FurballPop1};
    return {ids, std::size(ids)};
}

SoundSet FurBallRolling() {
    // The set does not say whether the sound loops. The caller decides that through the loop
    // argument or the flags of StartSound().
    static const uint32_t ids[] = {Sound::FurBallRolling};
    return {ids, std::size(ids)};
}

SoundSet GrenadeHitGround() {
    // Five members: 13 gives 13 % 5 = 3, which is GrenadeHitGround4.
    static const uint32_t ids[] = {Sound::GrenadeHitGround1, Sound::GrenadeHitGround2, Sound::GrenadeHitGround3,
                                   Sound::GrenadeHitGround4, Sound::GrenadeHitGround5};
    return {ids, std::size(ids)};
}

SoundSet GrenadeHitWater() {
    static const uint32_t ids[] = {Sound::GrenadeHitWater1, Sound::GrenadeHitWater2, Sound::GrenadeHitWater3};
    return {ids, std::size(ids)};
}

SoundSet LaserTurretHum() {
    // A voice started from this set stays where it was placed, so a caller with a moving source
    // has to keep the handle and pass it to MoveSound().
    static const uint32_t ids[] = {Sound::LaserTurretHum};
    return {ids, std::size(ids)};
}

SoundSet MachineGun() {
    // Nothing remembers the previous pick, so the same recording can play twice in a row, with
    // three members in about a third of the plays.
    static const uint32_t ids[] = {Sound::MachineGun1, Sound::MachineGun2, Sound::MachineGun3};
    return {ids, std::size(ids)};
}

SoundSet Checkpoint() {
    static const uint32_t ids[] = {Sound::checkpoint1, Sound::checkpoint2, Sound::checkpoint3};
    return {ids, std::size(ids)};
}

SoundSet MineBeep() {
    static const uint32_t ids[] = {Sound::mine_beep};
    return {ids, std::size(ids)};
}

SoundSet Ricochet() {
    static const uint32_t ids[] = {Sound::Ricochet_1, Sound::Ricochet_2, Sound::Ricochet_3};
    return {ids, std::size(ids)};
}

SoundSet MetalHit() {
    // The random number 5 selects MetalHit_2 here (5 % 4 = 1), but MetalHitRic_3 in the
    // three-member set below (5 % 3 = 2).
    static const uint32_t ids[] = {Sound::MetalHit_1, Sound::MetalHit_2, Sound::MetalHit_3, Sound::MetalHit_4};
    return {ids, std::size(ids)};
}

SoundSet MetalHitRic() {
    static const uint32_t ids[] = {Sound::MetalHitRic_1, Sound::MetalHitRic_2, Sound::MetalHitRic_3};
    return {ids, std::size(ids)};
}

SoundSet BulletHitCharacter() {
    static const uint32_t ids[] = {Sound::BulletHitCharacter1, Sound::BulletHitCharacter2, Sound::BulletHitCharacter3};
    return {ids, std::size(ids)};
}

SoundSet LaserHit() {
    // Nine members: 30 gives 30 % 9 = 3, which is LaserHit4.
    static const uint32_t ids[] = {Sound::LaserHit1, Sound::LaserHit2, Sound::LaserHit3,
                                   Sound::LaserHit4, Sound::LaserHit5, Sound::LaserHit6,
                                   Sound::LaserHit7, Sound::LaserHit8, Sound::LaserHit9};
    return {ids, std::size(ids)};
}

SoundSet AcidSpit() {
    static const uint32_t ids[] = {Sound::AcidSpit_1, Sound::AcidSpit_2};
    return {ids, std::size(ids)};
}

SoundSet AcidHitCharacter() {
    static const uint32_t ids[] = {Sound::AcidHitCharacter1, Sound::AcidHitCharacter2, Sound::AcidHitCharacter3};
    return {ids, std::size(ids)};
}

SoundSet LaserBigHit() {
    // Listing an id twice would be a simple way to weight it; as each id appears once, both are
    // about equally likely.
    static const uint32_t ids[] = {Sound::LaserBigHit1, Sound::LaserBigHit2};
    return {ids, std::size(ids)};
}

SoundSet LaserOutOfRange() {
    static const uint32_t ids[] = {Sound::LaserOutOfRange1, Sound::LaserOutOfRange2, Sound::LaserOutOfRange3};
    return {ids, std::size(ids)};
}

SoundSet UseNothing() {
    static const uint32_t ids[] = {Sound::use_nothing_1, Sound::use_nothing_2};
    return {ids, std::size(ids)};
}

SoundSet GrenadeThrow() {
    static const uint32_t ids[] = {Sound::GrenadeThrow_1, Sound::GrenadeThrow_2, Sound::GrenadeThrow_3};
    return {ids, std::size(ids)};
}

SoundSet Wade() {
    static const uint32_t ids[] = {Sound::Wade1, Sound::Wade2, Sound::Wade3};
    return {ids, std::size(ids)};
}

SoundSet Walk() {
    // Fourteen members make an immediate repeat rare, about one play in 14. A random number of 45
    // gives 45 % 14 = 3, which is Walk4.
    static const uint32_t ids[] = {Sound::Walk1,  Sound::Walk2,  Sound::Walk3,  Sound::Walk4, Sound::Walk5,
                                   Sound::Walk6,  Sound::Walk7,  Sound::Walk8,  Sound::Walk9, Sound::Walk10,
                                   Sound::Walk11, Sound::Walk12, Sound::Walk13, Sound::Walk14};
    return {ids, std::size(ids)};
}

SoundSet PickupAmmo() {
    static const uint32_t ids[] = {Sound::PickupAmmo_1, Sound::PickupAmmo_2, Sound::PickupAmmo_3};
    return {ids, std::size(ids)};
}

SoundSet PickupMoney() {
    static const uint32_t ids[] = {Sound::PickupMoney1, Sound::PickupMoney2, Sound::PickupMoney3};
    return {ids, std::size(ids)};
}

SoundSet PickupHint() {
    static const uint32_t ids[] = {Sound::PickupHint};
    return {ids, std::size(ids)};
}

SoundSet PickupPortable() {
    // PlaySound() is enough for a sound like this when nobody needs to stop or move it, since it
    // returns no handle.
    static const uint32_t ids[] = {Sound::PickupPortable};
    return {ids, std::size(ids)};
}

SoundSet PickupRankBoost() {
    static const uint32_t ids[] = {Sound::PickupRankBoost};
    return {ids, std::size(ids)};
}

SoundSet PickupTimeFast() {
    static const uint32_t ids[] = {Sound::PickupTimeFast};
    return {ids, std::size(ids)};
}

SoundSet PickupTimeSlow() {
    static const uint32_t ids[] = {Sound::PickupTimeSlow};
    return {ids, std::size(ids)};
}

SoundSet RobotMotor() {
    // The pick happens once, when the voice starts. A looping voice therefore stays on the
    // recording it began with, and another one is chosen only by starting again.
    static const uint32_t ids[] = {Sound::RobotMotor1, Sound::RobotMotor2, Sound::RobotMotor3};
    return {ids, std::size(ids)};
}

SoundSet RobotIdle() {
    static const uint32_t ids[] = {Sound::RobotIdle1};
    return {ids, std::size(ids)};
}

SoundSet RobotWalk() {
    static const uint32_t ids[] = {Sound::RobotWalk1};
    return {ids, std::size(ids)};
}

SoundSet RocketStart() {
    // This set and RocketLoop() are independent: a caller that plays both draws two random
    // numbers, one for each, although the loop has only one member to choose from.
    static const uint32_t ids[] = {Sound::RocketStart1, Sound::RocketStart2, Sound::RocketStart3};
    return {ids, std::size(ids)};
}

SoundSet RocketLoop() {
    static const uint32_t ids[] = {Sound::RocketLoop};
    return {ids, std::size(ids)};
}

SoundSet Sheep() {
    // The suffixes are part of the names and play no role in the choice: 4 gives 4 % 3 = 1, which
    // is Sheep02.
    static const uint32_t ids[] = {Sound::Sheep01, Sound::Sheep02, Sound::Sheep03};
    return {ids, std::size(ids)};
}

SoundSet SheepBell() {
    static const uint32_t ids[] = {Sound::SheepBell01, Sound::SheepBell02, Sound::SheepBell03};
    return {ids, std::size(ids)};
}

SoundSet SonicBoom() {
    static const uint32_t ids[] = {Sound::SonicBoom1, Sound::SonicBoom2, Sound::SonicBoom3};
    return {ids, std::size(ids)};
}

SoundSet TankEngineStart() {
    static const uint32_t ids[] = {Sound::TankEngineStart1};
    return {ids, std::size(ids)};
}

SoundSet TankEngineLoop() {
    // When started as a loop, the voice runs until its handle is stopped or the whole submix is.
    // Playing TankEngineStop() only adds another voice, so the caller has to keep the loop's
    // handle and stop it as well.
    static const uint32_t ids[] = {Sound::TankEngineLoop};
    return {ids, std::size(ids)};
}

SoundSet TankEngineStop() {
    static const uint32_t ids[] = {Sound::TankEngineStop1, Sound::TankEngineStop2};
    return {ids, std::size(ids)};
}

SoundSet TeleportShort() {
    // Three members, while Teleport() has one, so only this set varies from play to play.
    static const uint32_t ids[] = {Sound::TeleportShort_1, Sound::TeleportShort_2, Sound::TeleportShort_3};
    return {ids, std::size(ids)};
}

SoundSet Teleport() {
    static const uint32_t ids[] = {Sound::Teleport_1};
    return {ids, std::size(ids)};
}

SoundSet CarEngineStart() {
    static const uint32_t ids[] = {Sound::CarEngineStart1};
    return {ids, std::size(ids)};
}

SoundSet CarEngineLoop() {
    // As with the tank's engine, the start, loop and stop sets share no state, and their order is
    // up to the caller.
    static const uint32_t ids[] = {Sound::CarEngineLoop};
    return {ids, std::size(ids)};
}

SoundSet CarEngineStop() {
    static const uint32_t ids[] = {Sound::CarEngineStop1};
    return {ids, std::size(ids)};
}

SoundSet CarDoorShut() {
    static const uint32_t ids[] = {Sound::CarDoorShut1};
    return {ids, std::size(ids)};
}

SoundSet CarCrash() {
    // With two members an immediate repeat happens in about half of the plays.
    static const uint32_t ids[] = {Sound::CarCrash_1, Sound::CarCrash_2};
    return {ids, std::size(ids)};
}

SoundSet CarLowBattery() {
    static const uint32_t ids[] = {Sound::CarLowBattery1, Sound::CarLowBattery2};
    return {ids, std::size(ids)};
}

SoundSet Thunder() {
    // A random number of 8 selects thunder1 and 9 selects thunder2.
    static const uint32_t ids[] = {Sound::thunder1, Sound::thunder2};
    return {ids, std::size(ids)};
}

}
