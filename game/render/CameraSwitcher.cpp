/*
 * Moves the owned cameras and copies the current one's view into the canvas. Each frame prepare
 * hands a camera the clock, view and level size, then updatePosition moves it and
 * updateProjectedPosition derives the shown corner from the result, so that order must hold. Only
 * the canvas write depends on current.
 */
#include "game/render/CameraSwitcher.h"

#include "game/render/Canvas.h"
#include "game/world/Map.h"

#include <cmath>

Vector2 CameraSwitcher::worldSize() const { return map ? map->levelSize : Vector2{}; }

void CameraSwitcher::prepare(Camera& camera, float time, Vector2 viewSize) const {
    camera.time = time;
    camera.viewSize = viewSize;
    camera.worldSize = worldSize();
}

int CameraSwitcher::addCamera(std::unique_ptr<Camera> camera, Vector2 viewSize) {
    camera->viewSize = viewSize;
    camera->worldSize = worldSize();
    camera->updatePosition();
    cameras.push_back(std::move(camera));
    if (current == -1)
        current = 0;
    return int(cameras.size()) - 1;
}

void CameraSwitcher::setTarget(Vector2 p) {
    for (auto& camera : cameras)
        camera->setTargetPosition(p, false);
}

void CameraSwitcher::updateCameras(float time, Vector2 viewSize) {
    for (auto& camera : cameras) {
        prepare(*camera, time, viewSize);
        camera->updatePosition();
        camera->updateProjectedPosition();
    }
}

void CameraSwitcher::settle(float time, Vector2 viewSize) {
    for (auto& camera : cameras) {
        prepare(*camera, time, viewSize);
        // Both steps belong in each pass, since a camera may steer by its projected corner, as
        // CameraTargetTrack does. The clock stands still meanwhile.
        for (int pass = 0; pass < 240; ++pass) {
            Vector2 before = camera->position;
            camera->updatePosition();
            camera->updateProjectedPosition();
            Vector2 moved = camera->position - before;
            if (std::sqrt(moved.x * moved.x + moved.y * moved.y) < 0.01f)
                break;
        }
    }
}

void CameraSwitcher::next() {
    if (current == -1)
        return;
    // Wraps round: with three cameras, 2 is followed by 0.
    current = (current + 1) % int32_t(cameras.size());
}

Camera* CameraSwitcher::getCurrentCamera() const {
    if (current < 0 || current >= int32_t(cameras.size()))
        return nullptr;
    return cameras[size_t(current)].get();
}

void CameraSwitcher::applyToCanvas(Canvas& c) const {
    Camera const* camera = getCurrentCamera();
    if (!camera)
        return;
    c.scale = {1, 1};
    // A camera at (100, 50) gives the offset (-100, -50).
    c.offset = Vector2{} - camera->getPosition();
}
