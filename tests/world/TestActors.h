/*
 * Gives world tests actors and level objects that they can shape freely. Callbacks and optional
 * parts set on an actor decide how it behaves, while its counters and lists record the calls it
 * receives. An actor added through the helper belongs to the game, so the returned pointer is good
 * only as long as the game keeps the actor. A level object is filled by chained calls and read
 * with get.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/LevelData.h"
#include "game/units/Controllable.h"
#include "game/world/Actor.h"
#include "game/world/Body.h"
#include "game/world/Energy.h"
#include "game/world/Game.h"
#include "game/world/MotionModelLinear.h"

// A configurable actor for world tests: its think runs a callback, it can
// carry a body and an energy of its own, and it records what it was told.
class TestActor : public Actor {
public:
    explicit TestActor(Game& game, ActorKind k = ActorKind::None) : game(game), actorKind(k) {}

    float think() override {
        // Counted before the callback runs, so a callback that reads thinks sees 1 on its first
        // call.
        ++thinks;
        return onThink ? onThink() : 0;
    }
    float postThink() override {
        ++postThinks;
        return Actor::postThink();
    }
    // Doesn't call the base version: what a test wants to happen goes into onDestroy. An unset
    // callback is skipped, since calling an empty std::function throws.
    void destroy() override {
        ++destroys;
        if (onDestroy)
            onDestroy();
    }
    // Keeps only the address. The actor may be gone by the time a test looks, so entries are for
    // comparing and not for dereferencing.
    void actorRemoved(Actor* a) override { removedSeen.push_back(a); }
    ActorKind kind() const override { return actorKind; }
    Energy* getEnergy() override { return energy ? energy.get() : Actor::getEnergy(); }
    // Null until a body is given; unlike the energy, there is no fallback to the base class.
    Body* getBody() override { return body.get(); }

    // A body of one w x h box centred on p with a linear motion model.
    Body& giveBody(BodyMaterial m, Vector2 p, float w = 20, float h = 20) {
        // A second call destroys the earlier body, so one that is registered in a map has to be
        // removed from it first.
        body = std::make_unique<Body>(this, m, std::make_unique<MotionModelLinear>(p, 0.0f));
        body->addBox(w, h);
        return *body;
    }

    Game& game;
    ActorKind actorKind;
    std::function<float()> onThink;
    std::function<void()> onDestroy;
    std::unique_ptr<Body> body;
    std::unique_ptr<Energy> energy;
    int thinks = 0;
    int postThinks = 0;
    int destroys = 0;
    std::vector<Actor*> removedSeen;
};

// A controllable soldier-like actor that records the control calls it gets.
class TestUnit : public TestActor, public Controllable {
public:
    explicit TestUnit(Game& game) : TestActor(game, ActorKind::Recruit) {}
    Controllable* getControllable() override { return this; }
    // The qualified name matters: a plain getBody() would call this override again without end.
    Body* getBody() override { return TestActor::getBody(); }
    Energy* getEnergy() override { return TestActor::getEnergy(); }
    void goTo(Vector2 p) override { goal = p; }
    void aimAt(Vector2) override {}
    void startShooting() override { shooting = true; }
    void stopShooting() override { shooting = false; }
    bool isShooting() const override { return shooting; }
    void throwGrenade() override {}
    bool onClick() override { return false; }
    std::vector<Controllable*> getControlGroup() override { return {this}; }
    void requestBoarding() override {}
    void leaveVehicle() override {}
    void splitSquad() override {}
    bool isControlled() const override { return controlled; }
    void startControlling() override {
        controlled = true;
        // Each call adds a word and a space, so a test can check the order in one comparison:
        // "start stop " after taking and giving up control.
        calls += "start ";
    }
    void stopControlling() override {
        controlled = false;
        calls += "stop ";
    }
    bool carry(Pickup*) override { return false; }
    bool isCarrying(Variant) const override { return false; }
    bool drop(Variant, bool) override { return false; }
    void playPickupSound(PickupSoundType) override {}
    bool controlled = false;
    bool shooting = false;
    Vector2 goal;
    std::string calls;
};

inline TestActor* addTestActor(Game& game, ActorKind k = ActorKind::None) {
    // The cast relies on addActor returning the same actor it was handed.
    return static_cast<TestActor*>(game.addActor(std::make_unique<TestActor>(game, k)));
}

// Level objects for tests. Property texts are kept alive by the builder.
class ObjectBuilder {
public:
    ObjectBuilder(Class cls, uint32_t id) {
        object.cls = cls;
        object.id = id;
    }

    ObjectBuilder& with(LevelData::PropertyKey key, std::string value) {
        // Each text is a heap object of its own. Short strings hold their characters inside the
        // string object, so keeping strings directly in the vector would move them as it grows and
        // break the properties that refer to them.
        texts.push_back(std::make_unique<std::string>(std::move(value)));
        object.properties.push_back({key, *texts.back()});
        return *this;
    }
    ObjectBuilder& at(Vector2 p) {
        object.position = p;
        return *this;
    }
    // A copy of the object still refers to the texts held here, so the builder must outlive every
    // level that received one.
    LevelData::Object const& get() const { return object; }

private:
    LevelData::Object object;
    std::vector<std::unique_ptr<std::string>> texts;
};
