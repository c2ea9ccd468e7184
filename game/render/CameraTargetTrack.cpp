/*
 * Steers so that the weighted mix of the target's on-screen place and the mouse meets the view's
 * centre, closing a third of the gap per update.
 */
#include "game/render/CameraTargetTrack.h"

#include "Common/Input.h"

bool CameraTargetTrack::mouseMoved = false;

void CameraTargetTrack::setTargetPosition(Vector2 p, bool) { target = p; }

Vector2 CameraTargetTrack::getMousePosition() {
    if (!mouseMoved && input) {
        for (InputEvent const& e : input->events)
            if (e.type == InputEventType::MouseMove)
                mouseMoved = true;
    }
    // Until then the view does not lean towards the top-left corner.
    if (!mouseMoved || !input)
        return viewSize * 0.5f;
    return input->mousePosition;
}

void CameraTargetTrack::updatePosition() {
    Vector2 m = getMousePosition();
    // The target's on-screen place and the mouse mix 2.4 : 1.
    Vector2 desired = position + ((target - projected) * 2.4f + m) / 3.4f;
    // Away from the level's edges, a view 800 wide with the mouse at x = 800 rests with the target
    // near x = 233.
    Vector2 delta = (desired - viewSize * 0.5f - position) / 3.0f;
    // In a level smaller than the view, p ends at world - view, below zero.
    auto step = [](float& p, float d, float view, float world) {
        if (p + d < 0)
            d = -p;
        if (world > p + d + view)
            p += d;
        else
            p = world - view;
    };
    step(position.x, delta.x, viewSize.x, worldSize.x);
    step(position.y, delta.y, viewSize.y, worldSize.y);
}
