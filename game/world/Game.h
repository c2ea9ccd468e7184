#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Affine2.h"
#include "Common/Vector2.h"
#include "game/world/GameState.h"
#include "game/world/GameTimer.h"
#include "game/world/Map.h"
#include "game/world/Tilemap.h"

class Actor;
class ComicCaption;
class DialogDirector;
class FXList;
class PlayerController;
class TeamList;
class Trigger;
class TriggerEvaluator;

// The world of one level. It owns every actor, the collision map, the tile
// map and the effect list, advances the simulation in fixed steps of game
// time, removes actors only at one point of each step (telling every other
// actor), and decides by itself from two triggers whether the mission is won
// or lost. Main thread only.
class Game {
public:
    Game();
    ~Game();
    Game(Game const&) = delete;
    Game& operator=(Game const&) = delete;

    // Appends the actor and returns it; the creator places its body itself.
    Actor* addActor(std::unique_ptr<Actor> actor);
    // Marks the actor; it leaves at the step's removal point. Marking twice is harmless.
    void removeActor(Actor* actor);
    void setState(GameState s);
    // Once per frame: runs the whole steps that the real time since the last call allows.
    void update();
    void update(double now);
    void updateStep();
    void render();
    // Finds the win and lose triggers after loading.
    void initialize();
    void showHint(std::string_view text, float duration);
    // Empties the world for the next level; keeps the clock, money and grenades.
    void clear();

    void removeMarkedActors();
    void forgetActor(Actor* actor);
    bool contains(Actor const* actor) const;

    uint8_t vehicleHintShown = 0;
    uint32_t recruitsAtStart = 0;
    // The game clock when the level was loaded; the clock itself runs on across levels.
    float levelStartTime = 0;
    // Held whole, as every step moves the bodies through it: the collision map.
    Map map;
    // Held whole, as every step reads it for footing and water: the ground.
    Tilemap tilemap;
    // The parts built on the world are held by pointer, so that this header
    // need not include them; each is made with the world and lives as long as
    // it, never replaced.
    std::unique_ptr<FXList> const fx;
    // Held whole, as every step advances it: the game clock.
    GameTimer timer;
    // Creation order; the think pass visits actors in this order.
    std::vector<std::unique_ptr<Actor>> actors;
    // The one dialogue playing, told of every removed actor.
    std::unique_ptr<DialogDirector> const dialogDirector;
    std::unique_ptr<ComicCaption> const hintCaption;
    std::string hintText;
    float hintExpiry = 0;
    // Placed soldiers and their squad colours.
    std::unique_ptr<TeamList> const teamList;
    // The unit the player holds, let go when it leaves the world.
    std::unique_ptr<PlayerController> const playerController;
    uint8_t unlimitedGrenades = 0;
    uint32_t money = 0;
    int32_t grenades = 0;
    uint8_t mineDetector = 0;
    // The step's memo of trigger results, cleared after each step.
    std::unique_ptr<TriggerEvaluator> const evaluator;
    Trigger* winTrigger = nullptr;
    Trigger* loseTrigger = nullptr;
    Affine2 view;

    struct ShakeRequest {
        uint8_t requested = 0;
        float amplitude = 0;
        float frequency = 0;
        float duration = 0;
    } shake;
    struct ManualCameraRequest {
        uint8_t requested = 0;
        Vector2 target;
    } manualCamera;

    Vector2 cameraPosition;
    uint32_t levelIndex = 0;
    GameState state = GameState::Playing;
    float stateChangeTime = 0;
    uint8_t speechHidden = 0;

    double stepLength = 1.0 / 60.0;
    double accumulator = 0;
    double timeScale = double(1.35f);
    int32_t maxSteps = 8;
    uint8_t started = 0;
    double lastRealTime = 0;

private:
    struct Mark {
        Actor* actor;
        uint64_t serial;
    };
    // Marking order, duplicates allowed.
    std::vector<Mark> marked;
    uint64_t nextSerial = 1;
};
