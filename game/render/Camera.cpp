#include "game/render/Camera.h"

#include <cmath>

void Camera::updateProjectedPosition() {
    projected = position;
    if (shakeStart != -1 && shakeDuration > time - shakeStart) {
        float elapsed = time - shakeStart;
        // The sine runs on the absolute clock; the cosine fades it out over the duration.
        float o =
            std::sin(time * shakeFrequency) * shakeAmplitude * 10 * std::cos(elapsed / shakeDuration * 1.5707964f);
        projected += Vector2{o, o};
    }
    if (!clampToWorld)
        return;
    auto clamp = [](float& p, float view, float world) {
        if (p < 0)
            p = 0;
        // In a world smaller than the view the upper rule wins.
        if (p + view > world)
            p = world - view;
    };
    clamp(projected.x, viewSize.x, worldSize.x);
    clamp(projected.y, viewSize.y, worldSize.y);
}

void Camera::shake(float amplitude, float frequency, float duration) {
    shakeStart = time;
    shakeAmplitude = amplitude;
    shakeFrequency = frequency;
    shakeDuration = duration;
}
