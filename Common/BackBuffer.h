#pragma once

#include "Common/ColorLUT.h"
#include "Common/Vector2.h"
#include "Common/platform/Gfx.h"

#include <array>

// The offscreen virtual screen and the full-screen colour pass that shows it:
// each frame is drawn into the back buffer, then drawn once over the window
// (and the movie capture's target) through the colour look-up table, with
// saturation, brightness, an optional crop at top and bottom, and margins
// where the window's aspect differs. Where that grading would give every
// colour back unchanged, a plain pass with one read draws the same bytes for
// less. It has no release operation: its resources live until the graphics
// device is shut down.
class BackBuffer {
public:
    gfx::Pipeline pipeline;
    gfx::Bindings bindings;
    gfx::PassAction passAction; // cleared to opaque black
    gfx::Attachments attachments;
    gfx::Image image;
    gfx::Shader shader;
    float brightness = 1;
    float saturation = 1;
    float crop = 0;
    // Window units from 0 to 1, uploaded as they are.
    std::array<Vector2, 4> corners{};
    bool cornersChanged = true;

    void init();
    // Size in points and the pixel scale give the image size; margin is each
    // bar's width as a fraction of the window.
    void resize(Vector2 size, float scale, Vector2 margin);
    void loadIdentityColorLUT();
    // Draws the image over the current target; call inside an open pass.
    void render();
    // Opens the pass and shows the frame over its target, leaving the pass
    // open for the caller to draw over and end. When source is the target
    // this frame was last shown in, still there and of the same size, its
    // picture is copied instead of running the colour pass again. The pass
    // skips its clear wherever what is drawn covers every pixel.
    void presentInto(gfx::PassDesc pass, gfx::Attachments source = {});
    // Whether render takes the plain pass: nothing to grade, and a device
    // where that draws the same bytes.
    bool showsPlain() const;

    // The offscreen pass: begin it, draw, end it. The frame shown before is
    // no longer this one.
    gfx::PassDesc offscreenPass();

    // A pipeline laid out as the colour pass's (the two vertex streams, a
    // strip, no blending), drawing with the given shader.
    static gfx::Pipeline passPipeline(gfx::Shader shader, char const* label);

private:
    // Where presentInto last ran the colour pass, and the clear colour of
    // its margins.
    struct Shown {
        gfx::Attachments target;
        int32_t width = 0;
        int32_t height = 0;
        std::array<float, 4> clear{};
    };

    // Whether render draws every pixel of the target: no margins.
    bool coversTarget() const;

    gfx::Pipeline plainPipeline;
    gfx::Shader plainShader;
    ColorLUT lut;
    // Found at init: the plain pass draws what the graded one does on this device.
    bool plainMatchesGrading = false;
    Shown shown;
};
