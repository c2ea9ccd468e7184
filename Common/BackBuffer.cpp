#include "Common/BackBuffer.h"

#include "Common/Shaders.h"

#include <vector>

namespace {

struct FsqParams {
    float brightness;
    float saturation;
    float crop;
    float unused;
};
static_assert(sizeof(FsqParams) == 16);

constexpr float uvs[8] = {0, 0, 1, 0, 0, 1, 1, 1};
constexpr float wholeTarget[8] = {0, 0, 1, 0, 0, 1, 1, 1};

constexpr int32_t ProbeWidth = 256;
constexpr int32_t ProbeHeight = 16;

// Row 0 holds every level of each channel at a texel centre (red rising,
// green falling, blue and alpha in other orders); the other rows are noise,
// so that once scaled, neighbours of any difference are filtered together.
std::vector<uint8_t> probePicture() {
    std::vector<uint8_t> p(size_t(ProbeWidth) * ProbeHeight * 4);
    for (int x = 0; x < 256; ++x) {
        p[size_t(x) * 4 + 0] = uint8_t(x);
        p[size_t(x) * 4 + 1] = uint8_t(255 - x);
        p[size_t(x) * 4 + 2] = uint8_t(x * 97);
        p[size_t(x) * 4 + 3] = uint8_t(x * 53 + 7);
    }
    uint32_t noise = 0x9e3779b9u;
    for (size_t i = size_t(ProbeWidth) * 4; i < p.size(); ++i) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        p[i] = uint8_t(noise >> 24);
    }
    return p;
}

std::vector<uint8_t> drawProbe(gfx::Pipeline pipeline, gfx::Bindings const& bindings, int32_t width, int32_t height) {
    gfx::ImageDesc desc;
    desc.width = width;
    desc.height = height;
    desc.renderTarget = true;
    desc.label = "fsq probe target";
    gfx::Image image = gfx::makeImage(desc);
    gfx::Attachments attachments = gfx::makeAttachments(image, "fsq probe attachment");
    gfx::PassDesc pass;
    pass.attachments = attachments;
    pass.label = "fsq probe pass";
    gfx::beginPass(pass);
    gfx::applyPipeline(pipeline);
    gfx::applyBindings(bindings);
    FsqParams const neutral{1, 1, 0, 0};
    gfx::applyUniforms(0, &neutral, sizeof neutral);
    gfx::draw(0, 4, 1);
    gfx::endPass();
    std::vector<uint8_t> picture(size_t(width) * size_t(height) * 4);
    gfx::readPixels(attachments, 0, 0, width, height, picture.data());
    gfx::destroyAttachments(attachments);
    gfx::destroyImage(image);
    return picture;
}

}

void BackBuffer::init() {
    shader = gfx::makeShader(*fsq_shader_desc(gfx::queryBackend()));
    gfx::PipelineDesc desc;
    desc.shader = shader;
    desc.strides[0] = 8;
    desc.strides[1] = 8;
    desc.attributes[0] = {gfx::VertexFormat::Float2, 0, 0};
    desc.attributes[1] = {gfx::VertexFormat::Float2, 1, 0};
    desc.primitive = gfx::Primitive::TriangleStrip;
    desc.blend = gfx::Blend::None;
    desc.label = "fsq pipeline";
    pipeline = gfx::makePipeline(desc);
    plainShader = gfx::makeShader(*fsq_plain_shader_desc(gfx::queryBackend()));
    desc.shader = plainShader;
    desc.label = "fsq plain pipeline";
    plainPipeline = gfx::makePipeline(desc);

    gfx::BufferDesc uv;
    uv.size = sizeof uvs;
    uv.data = uvs;
    uv.label = "fsq uv0";
    bindings.vertexBuffers[0] = gfx::makeBuffer(uv);

    gfx::BufferDesc quad;
    quad.size = sizeof corners;
    quad.usage = gfx::Usage::Dynamic;
    quad.label = "fsq quad vertices";
    bindings.vertexBuffers[1] = gfx::makeBuffer(quad);

    gfx::Sampler sampler = gfx::makeSampler({gfx::Filter::Linear, "fsq sampler"});
    bindings.samplers[0] = sampler;
    bindings.samplers[1] = sampler;
    loadIdentityColorLUT();
    plainMatchesGrading = drawsAsGraded(plainPipeline);
}

void BackBuffer::resize(Vector2 size, float scale, Vector2 margin) {
    gfx::destroyAttachments(attachments);
    gfx::destroyImage(image);
    gfx::ImageDesc desc;
    desc.width = int32_t(size.x * scale);
    desc.height = int32_t(size.y * scale);
    desc.renderTarget = true;
    desc.label = "fsq color image";
    image = gfx::makeImage(desc);
    attachments = gfx::makeAttachments(image, "fsq color attachment");
    bindings.images[0] = image;
    corners = {Vector2{margin.x, margin.y}, Vector2{1 - margin.x, margin.y}, Vector2{margin.x, 1 - margin.y},
               Vector2{1 - margin.x, 1 - margin.y}};
    cornersChanged = true;
}

void BackBuffer::loadIdentityColorLUT() {
    lut.identity();
    bindings.images[1] = lut.image;
    identityTable = true;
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

bool BackBuffer::showsPlain() const {
    return plainMatchesGrading && identityTable && brightness == 1 && saturation == 1 && crop == 0;
}

bool BackBuffer::drawsAsGraded(gfx::Pipeline candidate) {
    std::vector<uint8_t> const picture = probePicture();
    gfx::ImageDesc desc;
    desc.width = ProbeWidth;
    desc.height = ProbeHeight;
    desc.data = picture.data();
    desc.label = "fsq probe picture";
    gfx::Image image = gfx::makeImage(desc);
    gfx::Bindings probe = bindings;
    probe.images[0] = image;
    gfx::updateBuffer(bindings.vertexBuffers[1], wholeTarget, sizeof wholeTarget);
    cornersChanged = true;
    // Texel for texel, then scaled as the 1024-wide window shows the 800-wide screen.
    bool same = true;
    for (float scale : {1.0f, 1.28f}) {
        int32_t const width = int32_t(float(ProbeWidth) * scale), height = int32_t(float(ProbeHeight) * scale);
        same = same && drawProbe(candidate, probe, width, height) == drawProbe(pipeline, probe, width, height);
    }
    gfx::destroyImage(image);
    return same;
}

bool BackBuffer::coversTarget() const {
    return corners[0].x <= 0 && corners[0].y <= 0 && corners[3].x >= 1 && corners[3].y >= 1;
}

gfx::PassDesc BackBuffer::offscreenPass() const {
    gfx::PassDesc desc;
    desc.action = passAction;
    desc.attachments = attachments;
    desc.label = "offscreen fsq pass";
    return desc;
}
