/*
 * Keeps a wanted view centre, held inside the level while clampToWorld is set, and closes a third
 * of the remaining distance per update.
 */
#include "game/render/CameraManual.h"

#include <algorithm>

void CameraManual::setTargetPosition(Vector2 p, bool snap) {
    if (clampToWorld) {
        auto limit = [](float v, float halfView, float world) {
            if (v < halfView)
                return halfView;
            return std::min(v, world - halfView);
        };
        target = {limit(p.x, viewSize.x * 0.5f, worldSize.x), limit(p.y, viewSize.y * 0.5f, worldSize.y)};
    } else {
        target = p;
    }
    // A snap moves position only; projected follows at the next updateProjectedPosition.
    if (snap)
        position = target - viewSize * 0.5f;
}

void CameraManual::updatePosition() { position += (target - viewSize * 0.5f - position) / 3.0f; }
