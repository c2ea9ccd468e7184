#pragma once

#include <cstdint>
#include <map>

#include "game/world/ActorKind.h"
#include "game/world/BloodColor.h"

class Actor;
class Body;
class Controllable;
class Energy;
class MapBlockingCheck;
class Speaker;
class Trigger;
struct MovementTracker;

// Level-object id -> the actor made from that object, handed to link().
// Ordered by id, so that linking is deterministic.
using ActorIdMap = std::map<int, Actor*>;

// The base of every object that lives in a world. The world schedules it by
// the times below (think returns the seconds until its next call, -1 for
// never), links loaded actors once, and announces every removal to all other
// actors through actorRemoved. The interface queries tell one actor what
// another is without knowing its class; null means "not of that sort".
class Actor {
public:
    virtual ~Actor() = default;

    virtual void link(ActorIdMap const& byId);
    virtual float think() = 0;
    virtual void render() {}
    // The last act before removal.
    virtual void destroy() {}
    virtual ActorKind kind() const = 0;
    virtual Trigger* getTrigger() { return nullptr; }
    virtual BloodColor getBloodType() const { return BloodColor::None; }
    virtual Controllable* getControllable() { return nullptr; }
    virtual Speaker* getSpeaker() { return nullptr; }
    // The shared infinite energy unless the class has its own.
    virtual Energy* getEnergy();
    virtual Body* getBody() { return nullptr; }
    virtual MapBlockingCheck* getBlockingCheck() { return nullptr; }
    virtual MovementTracker* getMovementTracker() { return nullptr; }
    // Whoever keeps a pointer to another actor drops it here.
    virtual void actorRemoved(Actor* removed) { (void)removed; }
    virtual float postThink() { return -1; }

    // Has an energy whose value is above 0.
    bool isAlive();

    float nextThinkTime = 0;
    float nextPostThinkTime = 0;
    // Given by the world when added; tells a removed actor from a new one at the same address.
    uint64_t serial = 0;
};

// The actor stored under a level-object id, or null (0, or an id that made nothing).
Actor* findLinked(ActorIdMap const& byId, int id);
