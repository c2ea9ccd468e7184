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
    gfx::Pipeline plainPipeline;
    gfx::Shader plainShader;
    float brightness = 1;
    float saturation = 1;
    float crop = 0;
    // Window units from 0 to 1, uploaded as they are.
    std::array<Vector2, 4> corners{};
    bool cornersChanged = true;
    ColorLUT lut;
    bool identityTable = false;
    // Found at init: the plain pass draws what the graded one does on this device.
    bool plainMatchesGrading = false;

    void init();
    // Size in points and the pixel scale give the image size; margin is each
    // bar's width as a fraction of the window.
    void resize(Vector2 size, float scale, Vector2 margin);
    void loadIdentityColorLUT();
    // Draws the image over the current target; call inside an open pass.
    void render();
    // Whether render takes the plain pass: nothing to grade, and a device
    // where that draws the same bytes.
    bool showsPlain() const;
    // Whether the candidate pipeline, drawn with these bindings, gives the
    // bytes the graded pass gives with the identity table and neutral
    // settings. Draws probe pictures offscreen; call outside a pass.
    bool drawsAsGraded(gfx::Pipeline candidate);
    // Whether render draws every pixel of the target: no margins.
    bool coversTarget() const;

    // The offscreen pass: begin it, draw, end it.
    gfx::PassDesc offscreenPass() const;
};
