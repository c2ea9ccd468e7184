#pragma once

#include "Common/platform/Gfx.h"

#include <cstdint>

// GPU resources for a batch of rounded rectangles with a border and a glow,
// each one quad whose fragment shader evaluates a rounded-box distance. Only
// the resources live here; nothing in the game queues boxes yet.
class BoxRenderer {
public:
    // The GPU vertex: corner offset from the box's top-left, then per-box values.
    struct Vertex {
        float vertex[2];
        float position[2];
        float size[2];
        float cornerRadius;
        float borderWidth;
        uint32_t fillColor;
        uint32_t borderColor;
        float glow[2]; // reach, strength
    };

    gfx::Pipeline pipeline;
    gfx::Bindings bindings;
    int32_t capacity = 128;

    void init(gfx::ShaderDesc const* shaderDesc);
    void destroy();
};
static_assert(sizeof(BoxRenderer::Vertex) == 48);
