#pragma once

// The core that aliens, brains and robots share: a body on the map with the
// level object's boxes, normal energy, what stops their movement and their
// sight, the target filter and path agent built over those, and the chain of
// path marks they follow. Each class adds how it moves, looks and fights.
// The fur ball rolls and charges by rules of its own and is no Enemy.

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/MapBlockingCheck.h"

#include <cstdint>
#include <memory>

class Game;
class Mark;
class PathFindingAgent;
class TargetFilter;

class Enemy : public Actor {
public:
    ~Enemy() override;

    // Enters the body into the map's moving bodies. The loader and the
    // generator call it right after construction.
    void place();
    // A chain of marks to follow from now on, or none; how a generator starts
    // the enemies it makes.
    void setPathMark(Mark* mark);

    // Takes the first mark of the level's path when the object names one.
    void link(ActorIdMap const& byId) override;
    Energy* getEnergy() override { return &energy; }
    Body* getBody() override { return &body; }
    MapBlockingCheck* getBlockingCheck() override { return &moveCheck; }
    void actorRemoved(Actor* removed) override;

    Mark* getPathMark() const { return pathMark; }

protected:
    struct Build {
        BodyMaterial material = BodyMaterial::Creature;
        float speed = 0;
        float energy = 0;
        float damageThreshold = 0;
        // The side of the one square box of a variant that has no boxes.
        float boxSize = 30;
        // Walkers are stopped by water as well as by solid things.
        bool walks = true;
        // Heads straight for its goal instead of sliding along what blocks it.
        bool direct = false;
    };

    enum class PathFrom { Level, Generator };

    Enemy(Game& game, LevelData::Object const& object, Build const& build);

    // pathMark has just been set (or cleared, by a generator): the class
    // picks its state and where to head.
    virtual void startPath(PathFrom from) = 0;

    Game& game;
    Body body;
    EnergyNormal energy;
    MapBlockingCheck moveCheck;
    MapBlockingCheck sightCheck;
    std::unique_ptr<TargetFilter> targetFilter;
    std::unique_ptr<PathFindingAgent> agent;
    Vector2 previousPosition;
    Vector2 position;
    std::int32_t pathMarkId;
    Mark* pathMark = nullptr;
};
