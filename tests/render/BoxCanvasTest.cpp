/*
 * Draws the checkerboard canvas and a box into small offscreen targets and checks single pixels,
 * after making sure that the shaders compile and link. Both drawing tests run in the same order:
 * init with the shader for the current backend, size the target, begin it, apply pipeline,
 * bindings and uniforms, draw, and end the pass before any pixel is read.
 */
#include "GfxFixture.h"

#include "Common/BoxRenderer.h"
#include "Common/CanvasBackground.h"
#include "Common/Shaders.h"

#include <gtest/gtest.h>

#include <vector>

class BoxCanvas : public GfxFixture {};

TEST_F(BoxCanvas, EveryShaderCompilesAndLinks) {
    gfx::Backend backend = gfx::queryBackend();
    for (auto desc : {box_shader_desc, canvas_shader_desc, fsq_shader_desc}) {
        ASSERT_NE(desc(backend), nullptr);
        gfx::Shader shader = gfx::makeShader(*desc(backend));
        // An id of 0 stands for a shader that could not be made.
        EXPECT_NE(shader.id, 0u) << desc(backend)->label;
        gfx::destroyShader(shader);
    }
}

TEST_F(BoxCanvas, CheckerboardAlternatesHalfAndFullBackground) {
    CanvasBackground canvas;
    canvas.init(canvas_shader_desc(gfx::queryBackend()));
    makeTarget(64, 32);
    beginTarget();
    gfx::applyPipeline(canvas.pipeline);
    gfx::applyBindings(canvas.bindings);
    CanvasBackground::Params params{};
    params.screen[0] = 64;
    params.screen[1] = 32;
    params.scale[0] = params.scale[1] = 1;
    params.bg[0] = params.bg[1] = params.bg[2] = params.bg[3] = 1;
    // Squares of 16 pixels put coordinate 4 in the first square and 20 in the second, along both
    // axes.
    params.size = 16;
    gfx::applyUniforms(0, &params, sizeof params);
    gfx::draw(0, 6, 1);
    gfx::endPass();
    // The square at (0, 0) is half the colour, its right and lower neighbours full.
    EXPECT_NEAR(pixel(4, 4)[0], 64, 2); // half white at half alpha over black
    EXPECT_EQ(pixel(20, 4)[0], 255);
    EXPECT_EQ(pixel(4, 20)[0], 255);
    // One square right and one down brings back the half colour: 255 × 0.5 × 0.5 is about 64.
    EXPECT_NEAR(pixel(20, 20)[0], 64, 2);
    canvas.destroy();
}

TEST_F(BoxCanvas, BoxWithoutGlowReachLeavesItsSurroundingsAlone) {
    BoxRenderer boxes;
    boxes.init(box_shader_desc(gfx::queryBackend()));
    makeTarget(64, 64);
    // One 40 × 40 box at (12, 12) with a red fill, a white border, glow strength 1 but no reach.
    std::vector<BoxRenderer::Vertex> quad;
    float corners[4][2] = {{0, 40}, {40, 40}, {40, 0}, {0, 0}};
    for (auto& c : corners)
        quad.push_back({{c[0], c[1]}, {12, 12}, {40, 40}, 4, 2, rgba(255, 0, 0), rgba(255, 255, 255), {0, 1}});
    gfx::updateBuffer(boxes.bindings.vertexBuffers[0], quad.data(), quad.size() * sizeof quad[0]);
    beginTarget();
    gfx::applyPipeline(boxes.pipeline);
    gfx::applyBindings(boxes.bindings);
    int32_t screen[4] = {64, 64, 0, 0};
    gfx::applyUniforms(0, screen, sizeof screen);
    gfx::draw(0, 6, 1);
    gfx::endPass();
    EXPECT_EQ(pixel(32, 32), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(13, 13)[3], 0); // outside the rounded corner
    // Seven pixels left of the box's edge at 12, where a glow with any reach could show; the
    // cleared black must remain.
    EXPECT_EQ(pixel(5, 32), (std::array<uint8_t, 4>{0, 0, 0, 255}));
    boxes.destroy();
}
