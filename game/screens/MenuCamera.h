#pragma once

#include "game/render/CameraTargetTrack.h"

// The menu backdrop's camera: it follows its target like the play camera,
// but leans towards a fixed point instead of the mouse, so the menus' pointer
// does not drag the view about.
class MenuCamera : public CameraTargetTrack {
public:
    static constexpr Vector2 LeanPoint{700, 620};

    MenuCamera() : CameraTargetTrack(nullptr) {}

    Vector2 getMousePosition() override { return LeanPoint; }
};
