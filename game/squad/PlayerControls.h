#pragma once

#include "Common/Vector2.h"

#include <functional>

class Game;
class PlayerController;
struct Input;

// Turns the keyboard and the mouse into commands for the controlled unit,
// chooses a soldier to control when there is none, and tells the shell where
// the camera should look. It does not draw and does not own the unit.
class PlayerControls {
public:
    // Turns a point of the virtual screen into a world point (the camera's view).
    using ScreenToGame = std::function<Vector2(Vector2)>;

    static constexpr float MoveRepeat = 0.13f;
    static constexpr float MoveReach = 250;
    static constexpr float LossWait = 2.6f;
    static constexpr float CameraGroupRange = 700;

    // Keeps a unit under control: releases a dead one and, after a wait, picks
    // the first soldier without a leader.
    void updateController(Game& game, PlayerController& controller);
    // One frame of input; now is the real time.
    void update(Game& game, PlayerController& controller, Input const& input, ScreenToGame const& screenToGame,
                double now);
    bool getCameraTarget(PlayerController& controller, Vector2& target);

    // Called at level start, so that the first unit is chosen without waiting.
    void resetForLevel() {
        lossTime = 0;
        cameraTargetKnown = false;
    }

    double lastMoveTime = -1;
    bool keysHeld = false;
    float lastDirectionX = 0;
    float lastDirectionY = 0;
    bool clickUsed = false;
    float lossTime = 0;
    bool cameraTargetKnown = false;
    Vector2 cameraTarget;
};
