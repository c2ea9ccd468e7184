#pragma once

#include "Common/Vector2.h"
#include "Common/platform/Gfx.h"

#include <array>
#include <cstdint>

// GPU resources for a full-target checkerboard that follows a pan and zoom.
// Only the resources live here; nothing in the game draws it yet.
class CanvasBackground {
public:
    // The shader's uniform block, std140.
    struct Params {
        int32_t screen[2];
        float translate[2];
        float scale[2];
        float unused[2];
        float bg[4];
        float size;
        float padding[3];
    };

    gfx::Pipeline pipeline;
    gfx::Bindings bindings;
    std::array<Vector2, 4> corners{Vector2{1, -1}, Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}};
    std::array<uint16_t, 6> indices{2, 1, 0, 0, 3, 2};

    void init(gfx::ShaderDesc const* shaderDesc);
    void destroy();
};
static_assert(sizeof(CanvasBackground::Params) == 64);
