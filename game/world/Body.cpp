/*
 * Ties collision boxes to a motion model, which must not be null, and derives world-space bounds
 * from the two.
 */
#include "game/world/Body.h"

#include <algorithm>
#include <cassert>

#include "game/world/MotionModelStatic.h"

Body::Body(Actor* owner, BodyMaterial material)
    : owner(owner),
      material(material),
      motion(std::make_unique<MotionModelStatic>()) {}

Body::Body(Actor* owner, BodyMaterial material, std::unique_ptr<MotionModel> motionModel)
    : owner(owner),
      material(material),
      motion(std::move(motionModel)) {
    assert(motion);
    motion->stop();
}

// The position lives in the model, so the body takes on the new model's position.
void Body::setMotion(std::unique_ptr<MotionModel> m) {
    assert(m);
    motion = std::move(m);
}

Box Body::getBoundingBox() const {
    if (boxes.empty())
        return {};
    // Seeded from the first box, not from 0, which would stretch the bounds to the body's
    // position.
    float left = boxes[0].x, top = boxes[0].y;
    float right = boxes[0].x + boxes[0].w, bottom = boxes[0].y + boxes[0].h;
    for (Box const& b : boxes) {
        left = std::min(left, b.x);
        top = std::min(top, b.y);
        right = std::max(right, b.x + b.w);
        bottom = std::max(bottom, b.y + b.h);
    }
    Vector2 p = getPosition();
    return {left + p.x, top + p.y, right - left, bottom - top};
}
