#pragma once

#include "Common/Vector2.h"
#include "game/levels/LevelData.h"
#include "game/squad/Recruit.h"
#include "game/units/PlayerController.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Game.h"
#include "game/world/WaterBody.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The one small world that headless tests build in code: an empty level of a
// given size, actors added by id and linked the way the loader links them,
// level objects written in a line, and stepping by steps, by game time or
// until something holds. Each family's tests extend it with what they build.
class TestWorld {
public:
    explicit TestWorld(Vector2 size = {4096, 4096}) { game.map.levelSize = size; }

    void step(int n = 1) {
        for (int i = 0; i < n; ++i)
            game.updateStep();
    }

    // Steps until at least the given game time has passed.
    void runFor(float seconds) { stepUntil(seconds); }

    // Steps for the game time given, or until done() holds; whether it held.
    bool stepUntil(float seconds, std::function<bool()> const& done = {}) {
        float const end = game.timer.time + seconds;
        while (game.timer.time < end) {
            game.updateStep();
            if (done && done())
                return true;
        }
        return false;
    }

    float now() const { return game.timer.time; }
    float dt() const { return game.timer.stepLength(); }

    // Adds the actor and, with an id, keeps it for link().
    template <class A>
    A* add(std::unique_ptr<A> actor, int id = 0) {
        A* raw = actor.get();
        game.addActor(std::move(actor));
        if (id)
            byId[id] = raw;
        return raw;
    }

    // Links the actors kept by id, in id order as the loader does.
    void link() {
        for (auto& [id, actor] : byId)
            actor->link(byId);
    }

    Recruit& addRecruit(Vector2 p, RecruitRank rank = 0, uint64_t id = 0) {
        RecruitIdentity identity;
        identity.uniqueId = id;
        identity.rank = rank;
        auto r = std::make_unique<Recruit>(game, p, 0, identity, false);
        r->place();
        return *add(std::move(r));
    }

    void addWater(Vector2 corner, Vector2 size, BodyMaterial material) {
        auto w = std::make_unique<WaterBody>(game, corner, material);
        w->body.addBox(0, 0, size.x, size.y);
        w->place();
        add(std::move(w));
    }

    void control(Recruit& r) { game.playerController->setPlayer(&r); }

    // A text that lives as long as the world, for level object properties.
    std::string_view text(std::string s) {
        texts.push_back(std::move(s));
        return texts.back();
    }

    // A level object with its property texts kept alive by the world.
    LevelData::Object object(Class cls, uint32_t id, Vector2 p,
                             std::vector<std::pair<LevelData::PropertyKey, std::string>> properties = {},
                             Variant variant = 0) {
        LevelData::Object o{cls, id, p, 2, variant, {}};
        for (auto& [key, value] : properties)
            o.properties.push_back({key, text(std::move(value))});
        return o;
    }

    bool contains(Actor const* a) const { return game.contains(a); }

    int count(ActorKind k) const {
        int n = 0;
        for (auto const& a : game.actors)
            n += a->kind() == k ? 1 : 0;
        return n;
    }

    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (auto const& a : game.actors)
            if (auto* t = dynamic_cast<T*>(a.get()))
                found.push_back(t);
        return found;
    }

    Game game;
    ActorIdMap byId;

private:
    std::deque<std::string> texts;
};
