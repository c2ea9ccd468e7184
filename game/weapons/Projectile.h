#pragma once

#include "Common/Vector2.h"
#include "game/sound/SoundSet.h"
#include "game/weapons/ProjectileProperties.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/MapBlockingCheck.h"

class Game;

// A shot that flies straight at constant speed from its origin toward its
// target, tests the point it reached at every step, and either hits a body
// there (sound, damage, blood) or ends its flight with marks on the ground.
// The kinds differ only in the virtual operations below.
class Projectile : public Actor {
public:
    Projectile(Game& game, Actor* shooter, Vector2 from, Vector2 to, ProjectileProperties properties);

    void place();

    float think() override;
    ActorKind kind() const override { return ActorKind::Projectile; }
    Body* getBody() override { return &body; }
    MapBlockingCheck* getBlockingCheck() override { return &blockingCheck; }
    void actorRemoved(Actor* a) override;

    // Kin do not hit kin: soldiers spare soldiers, robots robots, and aliens
    // and brains each other.
    virtual bool shouldHit(Actor const& a) const;
    virtual void hit(Body& target, float distance);
    virtual void outOfRangeParticles(Vector2 p) = 0;
    virtual SoundSet hitSound(BodyMaterial m) const = 0;
    virtual SoundSet outOfRangeSound() const { return {}; }

    Vector2 getPosition() const { return body.getPosition(); }
    bool isDone() const { return done; }
    float getExpiry() const { return expiry; }

protected:
    void dropBloodStain(Body& target, Vector2 d);
    Vector2 unitDirection() const;

    Game& game;
    Body body;
    MapBlockingCheck blockingCheck;
    Actor* shooter;
    ActorKind shooterKind;
    ProjectileProperties properties;
    Vector2 direction;
    float birth = 0;
    float expiry = 0;
    bool done = false;
};
