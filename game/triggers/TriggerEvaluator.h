#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Trigger;

// The world's per-step memo of trigger results: each trigger is evaluated at
// most once between two clearings, and a trigger reached again while its own
// evaluation runs (a cycle) reads false.
class TriggerEvaluator {
public:
    bool eval(Trigger* t);
    void clear() { memo.clear(); }
    size_t size() const { return memo.size(); }

private:
    struct Entry {
        Trigger* trigger;
        uint8_t result;
    };
    // Nested evaluations append, so entries are held by index, never by reference.
    std::vector<Entry> memo;
};
