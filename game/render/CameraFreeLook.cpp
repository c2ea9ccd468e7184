/*
 * Maps the mouse's share of the view onto the level's scrollable span and closes a third of the
 * gap per update.
 */
#include "game/render/CameraFreeLook.h"

#include "Common/Input.h"

void CameraFreeLook::updatePosition() {
    if (viewSize.x == 0 || viewSize.y == 0)
        return;
    Vector2 m = input ? input->mousePosition : Vector2{};
    Vector2 span = worldSize - viewSize;
    Vector2 wanted{span.x / viewSize.x * m.x, span.y / viewSize.y * m.y};
    position += (wanted - position) / 3.0f;
}
