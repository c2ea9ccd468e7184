#pragma once

// A wave of planes sent across the level from left to right once its trigger
// holds. The planes are only shadows; the bombing follows a vertical sweep line
// moving right at 200 units per second, and each target mark the line passes
// gets a falling bomb. The strike removes itself once the line has left the
// level on the right.

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"

#include <vector>

class Game;
class Trigger;

class AirStrike : public Actor {
public:
    struct Plane {
        float y;
        float scale;
        float speed;
        float x;
    };

    AirStrike(Game& game, LevelData::Object const& object);

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::AirStrike; }
    void actorRemoved(Actor* removed) override;

    std::vector<Plane> const& getPlanes() const { return planes; }
    std::vector<Actor*> const& getTargets() const { return targets; }
    bool hasStarted() const { return startTime != 0; }
    // Starts a strike that has not started, at once and without its trigger.
    void startNow();
    bool isFinished() const { return finished; }

    static constexpr float SweepSpeed = 200.0f;
    static constexpr float SweepLead = 250.0f;
    static constexpr float BandHeight = 200.0f;

private:
    Game& game;
    int triggerId;
    Trigger* trigger = nullptr;
    std::vector<int> targetIds;
    // The marks not yet bombed, in the order the object names them.
    std::vector<Actor*> targets;
    std::vector<Plane> planes;
    float startTime = 0;
    bool finished = false;
};
