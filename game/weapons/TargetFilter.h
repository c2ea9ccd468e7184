#pragma once

class Actor;

// Decides who counts as a target for whom.
class TargetFilter {
public:
    virtual ~TargetFilter() = default;
    virtual bool acceptTarget(Actor& a) const = 0;
};
