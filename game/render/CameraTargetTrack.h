#pragma once

#include "game/render/Camera.h"

struct Input;

// Follows a target with a pull towards the mouse, always inside the level.
class CameraTargetTrack : public Camera {
public:
    Vector2 target;

    // input may be null: the mouse then stays at the centre of the view.
    explicit CameraTargetTrack(Input const* input) : input(input) {}

    void setTargetPosition(Vector2 p, bool snap) override;
    void updatePosition() override;
    // The centre of the view until the mouse has first moved, then the mouse in virtual-screen units.
    virtual Vector2 getMousePosition();

    // Whether a mouse move has been seen since start-up (shared by every tracking camera).
    static bool mouseMoved;

private:
    Input const* input;
};
