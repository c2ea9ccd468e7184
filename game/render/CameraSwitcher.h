#pragma once

#include "Common/Vector2.h"
#include "game/render/Camera.h"

#include <cstdint>
#include <memory>
#include <vector>

class Map;
struct Canvas;

// Owns the cameras, moves all of them every frame so that a switch never
// jumps to a stale view, and writes the current one into the canvas.
class CameraSwitcher {
public:
    Map const* map = nullptr;
    std::vector<std::unique_ptr<Camera>> cameras;
    int32_t current = -1;

    CameraSwitcher() = default;
    explicit CameraSwitcher(Map const* map) : map(map) {}

    int addCamera(std::unique_ptr<Camera> camera, Vector2 viewSize);
    void setTarget(Vector2 p);
    void updateCameras(float time, Vector2 viewSize);
    // Runs the cameras until they rest at their targets (at most 240 passes).
    void settle(float time, Vector2 viewSize);
    void next();
    Camera* getCurrentCamera() const;
    void applyToCanvas(Canvas& c) const;

private:
    Vector2 worldSize() const;
    void prepare(Camera& camera, float time, Vector2 viewSize) const;
};
