#pragma once

#include "game/levels/LevelData.h"
#include "game/squad/Mark.h"
#include "game/squad/Recruit.h"
#include "game/world/ActorBuilders.h"
#include "game/world/Game.h"
#include "tests/world/TestWorld.h"

#include <memory>
#include <vector>

// The shared world for tests of vehicles, rafts, rivers and teleports: level
// objects go through the builders and are linked by id the way the loader
// links them.
struct VehicleWorld : TestWorld {
    // The clock runs on across levels; a late start keeps "0 = long ago" times honest.
    VehicleWorld() { game.timer.time = 100; }

    using TestWorld::add;

    template <class T = Actor>
    T& add(Class cls, uint32_t id, Vector2 p, Variant variant = 0, std::vector<LevelData::Property> properties = {}) {
        LevelData::Object o{cls, id, p, 0, variant, std::move(properties)};
        std::unique_ptr<Actor> a;
        switch (cls) {
        case Class::RiverMark:
        case Class::Mark:
            a = createMark(game, o);
            break;
        default:
            a = buildVehicleActor(game, o);
            break;
        }
        return dynamic_cast<T&>(*add(std::move(a), int(id)));
    }

    void follow(Recruit& follower, Recruit& leader) {
        follower.setLeader(&leader);
        follower.setTeamColor(leader.getTeamColor());
        follower.setAiState(Recruit::AiState::Follow);
    }
};
