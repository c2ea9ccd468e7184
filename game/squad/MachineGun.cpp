/*
 * Turns a held trigger into timed shots. The owner or its squad logic sets aim and firing,
 * update() checks the interval, and fire() creates the bullet, the flash and the sound. Interval,
 * scatter, damage and range are read from the owner's current rank at each use, so a promotion or
 * a change of control takes effect on the next shot.
 */
#include "game/squad/MachineGun.h"

#include "game/effects/MuzzleFlash.h"
#include "game/sound/PositionalSound.h"
#include "game/sound/Sounds.h"
#include "game/squad/Recruit.h"
#include "game/weapons/ProjectileBullet.h"
#include "game/weapons/SafeFiringOrigin.h"
#include "game/world/Game.h"

#include <memory>

float MachineGun::fireInterval() const {
    // paired() picks between the controlled soldier's entry and the one for a squad member.
    return Skills(owner.getRank())[RecruitSkill::paired(RecruitSkill::ControlledFireInterval, owner.isControlled())];
}

float MachineGun::scatter() const {
    return Skills(owner.getRank())[RecruitSkill::paired(RecruitSkill::ControlledScatter, owner.isControlled())];
}

void MachineGun::update() {
    float t = game.timer.time;
    if (firing && t - lastShot > fireInterval())
        fire(t);
}

void MachineGun::fire(float time) {
    lastShot = time;
    Vector2 p = owner.getBody()->getPosition();
    // Scattered once, so that bullet and flash share one direction.
    Vector2 target = scatterTarget(aim, scatter());
    bool controlled = owner.isControlled();
    float const* skills = Skills(owner.getRank());
    ProjectileProperties properties;
    properties.damage = skills[RecruitSkill::paired(RecruitSkill::ControlledDamage, controlled)];
    properties.range = skills[RecruitSkill::paired(RecruitSkill::ControlledRange, controlled)];
    properties.speed = BulletSpeed;
    properties.flags = ProjectileProperties::FullRange;
    auto bullet =
        std::make_unique<ProjectileBullet>(game, &owner, SafeFiringOrigin::getFireOrigin(p, target, MuzzleDistance),
                                           SafeFiringOrigin::getFireTarget(p, target, MuzzleDistance), properties);
    // Must come before the move below, which leaves the pointer empty.
    bullet->place();
    game.addActor(std::move(bullet));
    // The flash takes an offset from the owner rather than a world point, hence the subtraction of
    // p.
    Vector2 offset = SafeFiringOrigin::getFireOrigin(p, target, 20) - p + Vector2(0, 8);
    game.addActor(std::make_unique<MuzzleFlash>(game, &owner, offset));
    PlaySound(Sounds::MachineGun(), p, 1.0f);
}
