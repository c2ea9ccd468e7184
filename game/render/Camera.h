#pragma once

#include "Common/Vector2.h"

#include <cstdint>

// Moves a view rectangle over the level in real time. position is the view's
// top-left corner before shake; projected is what is shown.
class Camera {
public:
    Vector2 position;
    Vector2 projected;
    Vector2 viewSize;
    Vector2 worldSize;
    float time = 0;
    float shakeStart = -1;
    float shakeAmplitude = 0;
    float shakeDuration = 0;
    float shakeFrequency = 0;
    uint8_t clampToWorld = 1;

    virtual ~Camera() = default;
    virtual void setTargetPosition(Vector2 target, bool snap) = 0;
    virtual void updatePosition() = 0;
    virtual Vector2 getPosition() const { return projected; }

    // Adds the shake to position and keeps the result inside the world.
    void updateProjectedPosition();
    // A new shake replaces a running one.
    void shake(float amplitude, float frequency, float duration);
    // A virtual-screen point to a world point.
    Vector2 screenToGame(Vector2 p) const { return p + projected; }
};
