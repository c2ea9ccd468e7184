#pragma once

#include "game/render/Camera.h"

// Glides to points that cutscenes ask for.
class CameraManual : public Camera {
public:
    Vector2 target;

    void setTargetPosition(Vector2 p, bool snap) override;
    void updatePosition() override;
};
