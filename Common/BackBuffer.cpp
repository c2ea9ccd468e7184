/*
 * Shows an offscreen picture on another target as one textured strip of four vertices. init builds
 * a grading and a plain pipeline and compares them on the device; resize must come before the
 * first frame, since it makes the image and the corners. A frame then opens offscreenPass, is
 * drawn, and goes to presentInto, which either copies an earlier result or calls render. The
 * record in shown decides between the two; a new frame, a resize and a reloaded table empty it.
 */
#include "Common/BackBuffer.h"

#include "Common/ColorPassProbe.h"
#include "Common/Shaders.h"

namespace {

struct FsqParams {
    float brightness;
    float saturation;
    float crop;
    float unused;
};
static_assert(sizeof(FsqParams) == 16);

// In the same order as the corners set by resize, since both streams are read by vertex number:
// (0, 0), (1, 0), (0, 1), (1, 1).
constexpr float uvs[8] = {0, 0, 1, 0, 0, 1, 1, 1};

// Attachments, when the pass has them, override the size written in the pass itself.
void passSize(gfx::PassDesc const& pass, int32_t* width, int32_t* height) {
    *width = pass.width;
    *height = pass.height;
    if (pass.attachments.id)
        gfx::attachmentsSize(pass.attachments, width, height);
}

}

gfx::Pipeline BackBuffer::passPipeline(gfx::Shader shader, char const* label) {
    gfx::PipelineDesc desc;
    desc.shader = shader;
    desc.strides[0] = 8;
    desc.strides[1] = 8;
    desc.attributes[0] = {gfx::VertexFormat::Float2, 0, 0};
    desc.attributes[1] = {gfx::VertexFormat::Float2, 1, 0};
    desc.primitive = gfx::Primitive::TriangleStrip;
    desc.blend = gfx::Blend::None;
    desc.label = label;
    return gfx::makePipeline(desc);
}

void BackBuffer::init() {
    shader = gfx::makeShader(*fsq_shader_desc(gfx::queryBackend()));
    pipeline = passPipeline(shader, "fsq pipeline");
    plainShader = gfx::makeShader(*fsq_plain_shader_desc(gfx::queryBackend()));
    plainPipeline = passPipeline(plainShader, "fsq plain pipeline");

    gfx::BufferDesc uv;
    uv.size = sizeof uvs;
    uv.data = uvs;
    uv.label = "fsq uv0";
    bindings.vertexBuffers[0] = gfx::makeBuffer(uv);

    gfx::BufferDesc quad;
    quad.size = sizeof corners;
    // No data yet: cornersChanged starts out true, so the first render fills the buffer.
    quad.usage = gfx::Usage::Dynamic;
    quad.label = "fsq quad vertices";
    bindings.vertexBuffers[1] = gfx::makeBuffer(quad);

    // One sampler reads the picture and the table. The grading needs it
    // linear: nearest, the probe below would keep every frame graded.
    gfx::Sampler sampler = gfx::makeSampler({gfx::Filter::Linear, "fsq sampler"});
    bindings.samplers[0] = sampler;
    bindings.samplers[1] = sampler;
    // The table has to be bound before the comparison, which replaces only the picture and the
    // corners in its own copy of the bindings.
    loadIdentityColorLUT();
    plainMatchesGrading = drawsAlike(plainPipeline, pipeline, bindings);
}

void BackBuffer::resize(Vector2 size, float scale, Vector2 margin) {
    gfx::destroyAttachments(attachments);
    gfx::destroyImage(image);
    gfx::ImageDesc desc;
    // Fractions of a pixel are cut off: 100.5 points at scale 1.5 give 150 pixels.
    desc.width = int32_t(size.x * scale);
    desc.height = int32_t(size.y * scale);
    desc.renderTarget = true;
    desc.label = "fsq color image";
    image = gfx::makeImage(desc);
    attachments = gfx::makeAttachments(image, "fsq color attachment");
    bindings.images[0] = image;
    // A margin of (0.125, 0) leaves a picture from 0.125 to 0.875 across and the full height.
    corners = {Vector2{margin.x, margin.y}, Vector2{1 - margin.x, margin.y}, Vector2{margin.x, 1 - margin.y},
               Vector2{1 - margin.x, 1 - margin.y}};
    cornersChanged = true;
    shown = {};
}

void BackBuffer::loadIdentityColorLUT() {
    lut.identity();
    bindings.images[1] = lut.image;
    shown = {};
}

void BackBuffer::render() {
    if (cornersChanged) {
        gfx::updateBuffer(bindings.vertexBuffers[1], corners.data(), sizeof corners);
        cornersChanged = false;
    }
    if (showsPlain()) {
        gfx::applyPipeline(plainPipeline);
        gfx::applyBindings(bindings);
    } else {
        gfx::applyPipeline(pipeline);
        gfx::applyBindings(bindings);
        FsqParams params{brightness, saturation, crop, 0};
        gfx::applyUniforms(0, &params, sizeof params);
    }
    gfx::draw(0, 4, 1);
}

void BackBuffer::presentInto(gfx::PassDesc pass, gfx::Attachments source) {
    int32_t width = 0, height = 0, sourceWidth = 0, sourceHeight = 0;
    passSize(pass, &width, &height);
    // Measured now: a released target has no size.
    gfx::attachmentsSize(source, &sourceWidth, &sourceHeight);
    // The margins of the copy are in the clear colour of the pass it was drawn in.
    bool const copy = source.id && source.id == shown.target.id && sourceWidth == width && sourceHeight == height &&
                      shown.width == width && shown.height == height &&
                      (coversTarget() || shown.clear == std::to_array(pass.action.clear));
    // Set before the pass begins, because beginPass is what reads it.
    pass.action.covered = copy || coversTarget();
    gfx::beginPass(pass);
    if (copy) {
        // Far cheaper than running the colour pass over every pixel again.
        gfx::copyIntoPass(source);
        // shown stays as it is: the earlier target still holds this frame and can serve another
        // copy.
        return;
    }
    render();
    // Only a pass with attachments can be a later source; after any other, the empty record rules
    // out a copy.
    shown = pass.attachments.id ? Shown{pass.attachments, width, height, std::to_array(pass.action.clear)} : Shown{};
}

bool BackBuffer::showsPlain() const {
    // Exact comparisons: a brightness of 0.999 already needs the graded pass.
    return plainMatchesGrading && lut.isIdentity() && brightness == 1 && saturation == 1 && crop == 0;
}

bool BackBuffer::coversTarget() const {
    // Two opposite corners are enough, as resize always lays out an upright rectangle.
    return corners[0].x <= 0 && corners[0].y <= 0 && corners[3].x >= 1 && corners[3].y >= 1;
}

gfx::PassDesc BackBuffer::offscreenPass() {
    shown = {};
    gfx::PassDesc desc;
    desc.action = passAction;
    desc.attachments = attachments;
    desc.label = "offscreen fsq pass";
    return desc;
}
