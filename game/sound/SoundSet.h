#pragma once

#include <cstddef>
#include <cstdint>

// A fixed list of interchangeable sounds of one kind (ids of Assets::Sound);
// each play picks one member at random. A view: it owns nothing and stays
// valid for the whole run. The empty set plays nothing.
struct SoundSet {
    uint32_t const* ids = nullptr;
    size_t count = 0;
};
