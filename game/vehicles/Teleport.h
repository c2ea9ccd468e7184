#pragma once

#include "game/levels/LevelData.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"

#include <vector>

class Game;

// A pad that sends whatever moving thing steps on it to its destination pad.
// Arrivals land on a free spot near the destination and are not sent on while
// they stand on it or for a second after they came. When a soldier goes
// through, his first follower is sent after him, so the squad trickles along.
class Teleport : public Actor {
public:
    static constexpr float ArrivalGrace = 1.0f;

    Teleport(Game& game, LevelData::Object const& object);

    void place();

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::Teleport; }
    Body* getBody() override { return &body; }
    void actorRemoved(Actor* a) override;

    bool accept(Actor const& a) const;
    void teleport(Actor& a, float time);

    Teleport* getDestination() const { return destination; }

private:
    struct Arrival {
        Actor* actor;
        float time;
    };

    bool arrived(Actor const* a) const;

    Game& game;
    Body body;
    int destinationId;
    Teleport* destination = nullptr;
    float phase;
    // In order of arrival.
    std::vector<Arrival> arrivals;
};
