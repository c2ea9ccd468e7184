#pragma once

#include "game/render/Camera.h"

struct Input;

// A debug camera: the mouse across the screen pans across the whole level.
class CameraFreeLook : public Camera {
public:
    explicit CameraFreeLook(Input const* input) : input(input) {}

    void setTargetPosition(Vector2, bool) override {}
    void updatePosition() override;

private:
    Input const* input;
};
