#pragma once

#include "game/levels/LevelData.h"
#include "game/squad/Mark.h"
#include "game/squad/Recruit.h"
#include "game/world/ActorBuilders.h"
#include "game/world/Game.h"
#include "game/world/WaterBody.h"

#include <memory>
#include <string>
#include <vector>

// A small world built in code for headless tests of vehicles, rafts, rivers
// and teleports: level objects go through the builders and are linked by id
// the way the loader links them.
struct VehicleWorld {
    Game game;
    ActorIdMap byId;
    // Property texts must outlive the objects that view them.
    std::vector<std::unique_ptr<std::string>> texts;

    // The clock runs on across levels; a late start keeps "0 = long ago" times honest.
    VehicleWorld() {
        game.map.levelSize = Vector2(4096, 4096);
        game.timer.time = 100;
    }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            game.updateStep();
    }

    void runFor(float seconds) {
        float end = game.timer.time + seconds;
        while (game.timer.time < end)
            game.updateStep();
    }

    float dt() const { return game.timer.stepLength(); }

    std::string_view text(std::string s) {
        texts.push_back(std::make_unique<std::string>(std::move(s)));
        return *texts.back();
    }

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
        Actor* added = game.addActor(std::move(a));
        byId[int(id)] = added;
        return dynamic_cast<T&>(*added);
    }

    void linkAll() {
        for (auto& a : game.actors)
            a->link(byId);
    }

    Recruit& addRecruit(Vector2 p) {
        auto r = std::make_unique<Recruit>(game, p, 0, RecruitIdentity{}, false);
        r->place();
        return static_cast<Recruit&>(*game.addActor(std::move(r)));
    }

    void addWater(Vector2 corner, Vector2 size, BodyMaterial material) {
        auto w = std::make_unique<WaterBody>(game, corner, material);
        w->body.addBox(0, 0, size.x, size.y);
        w->place();
        game.addActor(std::move(w));
    }

    void follow(Recruit& follower, Recruit& leader) {
        follower.setLeader(&leader);
        follower.setTeamColor(leader.getTeamColor());
        follower.setAiState(Recruit::AiState::Follow);
    }

    bool contains(Actor const* a) const { return game.contains(a); }
};
