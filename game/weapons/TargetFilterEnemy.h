#pragma once

#include "game/weapons/TargetFilter.h"

class Body;
class MapBlockingCheck;

// An enemy's targets whatever hides them: living soldiers, sheep and vehicles
// that are being driven. Only the visible form below is used.
class TargetFilterEnemy : public TargetFilter {
public:
    TargetFilterEnemy(Body* body, MapBlockingCheck* check) : body(body), check(check) {}

    bool acceptTarget(Actor& a) const override;

protected:
    Body* body;
    MapBlockingCheck* check;
};
