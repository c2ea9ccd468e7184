#pragma once

#include "game/weapons/TargetFilter.h"

class Body;
class MapBlockingCheck;

// A soldier's targets: living enemies it can see.
class TargetFilterRecruit : public TargetFilter {
public:
    TargetFilterRecruit(Body* body, MapBlockingCheck* check) : body(body), check(check) {}

    bool acceptTarget(Actor& a) const override;

private:
    Body* body;
    MapBlockingCheck* check;
};
