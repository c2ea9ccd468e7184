/*
 * Declares one function per game event, each giving the sound set for that event. Callers such as
 * Recruit and MachineGun pass the result to PlaySound or StartSound together with a world
 * position, or hold it in a local SoundSet until a choice among several is made.
 */
#pragma once

#include "game/sound/SoundSet.h"

// The game's sound sets, one function per kind of event. Each returns the
// same view on every call; members are in the order of their numbers.
namespace Sounds {

SoundSet Laser();
SoundSet AlienVoiceHurt();
SoundSet AlienVoiceIdle();
SoundSet GibBig();
SoundSet GibsLow();
SoundSet BrainVoice();
SoundSet GrenadeExplode();
SoundSet StructureExplode();
SoundSet RobotExplode();
SoundSet CarExplode();
SoundSet SaucerExplode();
SoundSet FurBallPop();
SoundSet FurBallRolling();
SoundSet GrenadeHitGround();
SoundSet GrenadeHitWater();
SoundSet LaserTurretHum();
// MachineGun::fire plays this once for each bullet, at the owner's position.
SoundSet MachineGun();
SoundSet Checkpoint();
SoundSet MineBeep();
SoundSet Ricochet();
SoundSet MetalHit();
SoundSet MetalHitRic();
SoundSet BulletHitCharacter();
SoundSet LaserHit();
SoundSet AcidSpit();
SoundSet AcidHitCharacter();
SoundSet LaserBigHit();
SoundSet LaserOutOfRange();
SoundSet UseNothing();
SoundSet GrenadeThrow();
// Recruit::updateStepSound starts this in shallow water and Walk elsewhere, and keeps what
// StartSound returns so that it can stop the sound early.
SoundSet Wade();
SoundSet Walk();
SoundSet PickupAmmo();
SoundSet PickupMoney();
SoundSet PickupHint();
SoundSet PickupPortable();
SoundSet PickupRankBoost();
SoundSet PickupTimeFast();
SoundSet PickupTimeSlow();
SoundSet RobotMotor();
SoundSet RobotIdle();
SoundSet RobotWalk();
SoundSet RocketStart();
SoundSet RocketLoop();
SoundSet Sheep();
SoundSet SheepBell();
SoundSet SonicBoom();
SoundSet TankEngineStart();
SoundSet TankEngineLoop();
SoundSet TankEngineStop();
SoundSet TeleportShort();
SoundSet Teleport();
SoundSet CarEngineStart();
SoundSet CarEngineLoop();
SoundSet CarEngineStop();
SoundSet CarDoorShut();
SoundSet CarCrash();
SoundSet CarLowBattery();
SoundSet Thunder();

}
