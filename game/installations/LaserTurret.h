#pragma once

// A fixed alien post that beams laser fences to up to four other turrets.
// Anything of the squad's side on a beam (a soldier, a vehicle, a sheep)
// takes 2.0 every step. Light hits do not hurt it; when its energy is gone it
// explodes, its beams go down, and it stays as a smoking wreck that blocks
// movement.

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/sound/SoundHandle.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"

#include <array>
#include <vector>

class Game;

class LaserTurret : public Actor {
public:
    // One beam: sixteen beads sliding back and forth along the line, each
    // with its own phase.
    struct Connection {
        struct Bead {
            Vector2 base;
            Vector2 direction;
            float length;
            float phase;
            Vector2 position;
        };

        void reset(Vector2 from, Vector2 to, int n);
        void update(Game& game);

        Vector2 from;
        Vector2 to;
        std::vector<Bead> beads;
        // Game time of the last hit; 0 = never.
        float lastHit = 0;
    };

    static constexpr int Connections = 4;
    static constexpr int Beads = 16;
    static constexpr float BeamDamage = 2.0f;

    LaserTurret(Game& game, LevelData::Object const& object);

    // A static body of the map.
    void place();
    void updateConnections();
    void explode();

    void link(ActorIdMap const& byId) override;
    float think() override;
    void render() override;
    ActorKind kind() const override { return ActorKind::LaserTurret; }
    Energy* getEnergy() override { return &energy; }
    Body* getBody() override { return &body; }
    void actorRemoved(Actor* removed) override;

    bool isExploded() const { return exploded; }
    bool isActive(int i) const { return active[i] != 0; }
    Connection const& getConnection(int i) const { return connections[i]; }

private:
    Game& game;
    Body body;
    EnergyNormal energy;
    bool exploded = false;
    std::array<int, Connections> connectionIds{};
    std::array<Actor*, Connections> connected{};
    std::array<std::uint8_t, Connections> active{};
    std::array<Connection, Connections> connections;
    SoundHandle hum;
};
