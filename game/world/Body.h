#pragma once

#include <memory>
#include <vector>

#include "game/world/BodyMaterial.h"
#include "game/world/Box.h"
#include "game/world/MotionModel.h"

class Actor;

// An actor's collision body: boxes relative to the position of its motion
// model, a material that blocking checks filter by, and the owning actor.
// A body does not register itself: its actor's place() does that.
class Body {
public:
    Body(Actor* owner, BodyMaterial material);
    Body(Actor* owner, BodyMaterial material, std::unique_ptr<MotionModel> motion);

    void addBox(float x, float y, float w, float h) { boxes.push_back({x, y, w, h}); }
    void addBox(Box const& box) { boxes.push_back(box); }
    // A box of w x h centred on the position.
    void addBox(float w, float h) { boxes.push_back({-w / 2, -h / 2, w, h}); }

    // The smallest box holding every box, placed at the position; zero without boxes.
    Box getBoundingBox() const;

    Vector2 getPosition() const { return motion->getPosition(); }
    void setPosition(Vector2 p) { motion->setPosition(p); }
    MotionModel& getMotion() const { return *motion; }
    void setMotion(std::unique_ptr<MotionModel> m);

    std::vector<Box> boxes;
    Actor* owner;
    BodyMaterial material;

private:
    std::unique_ptr<MotionModel> motion;
};
