/*
 * Decides whether two pipelines draw the same bytes on this device. drawsAlike makes a test
 * picture and corners, drawProbe renders them with each pipeline into a temporary target and reads
 * the pixels back, and the results are compared byte for byte. This is done at two sizes, and the
 * temporary images and buffer are destroyed afterwards.
 */
#include "Common/ColorPassProbe.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// As wide as a byte has levels, so one row can hold each level once.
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
        // An odd factor modulo 256 reaches every level exactly once, in scattered order; the same
        // holds for 53 below.
        p[size_t(x) * 4 + 2] = uint8_t(x * 97);
        p[size_t(x) * 4 + 3] = uint8_t(x * 53 + 7);
    }
    // A fixed start gives the same picture on every run. It must not be zero, since shifts and
    // exclusive ors would then yield zeros forever.
    uint32_t noise = 0x9e3779b9u;
    for (size_t i = size_t(ProbeWidth) * 4; i < p.size(); ++i) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        p[i] = uint8_t(noise >> 24);
    }
    return p;
}

// Brightness, saturation, crop and the block's padding.
constexpr std::array<float, 4> Neutral{1, 1, 0, 0};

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
    // Both pipelines get the neutral values, so the graded one has nothing to change but what its
    // table and rounding do.
    gfx::applyUniforms(0, Neutral.data(), sizeof Neutral);
    gfx::draw(0, 4, 1);
    gfx::endPass();
    std::vector<uint8_t> picture(size_t(width) * size_t(height) * 4);
    gfx::readPixels(attachments, 0, 0, width, height, picture.data());
    gfx::destroyAttachments(attachments);
    gfx::destroyImage(image);
    return picture;
}

}

// The bindings come by value, so the swaps below don't reach the caller. The texture coordinates,
// the samplers and the table must already be in them.
bool drawsAlike(gfx::Pipeline a, gfx::Pipeline b, gfx::Bindings bindings) {
    std::vector<uint8_t> const picture = probePicture();
    gfx::ImageDesc desc;
    desc.width = ProbeWidth;
    desc.height = ProbeHeight;
    desc.data = picture.data();
    desc.label = "fsq probe picture";
    gfx::Image image = gfx::makeImage(desc);
    constexpr float wholeTarget[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    gfx::BufferDesc corners;
    corners.size = sizeof wholeTarget;
    corners.data = wholeTarget;
    corners.label = "fsq probe corners";
    bindings.images[0] = image;
    bindings.vertexBuffers[1] = gfx::makeBuffer(corners);
    bool same = true;
    // At scale 1 texels and pixels line up; at 1.28 the target is 327 by 20 and pixels fall
    // between texels, which brings in the filter.
    for (float scale : {1.0f, 1.28f}) {
        int32_t const width = int32_t(float(ProbeWidth) * scale), height = int32_t(float(ProbeHeight) * scale);
        // After a first difference the remaining draws are skipped.
        same = same && drawProbe(a, bindings, width, height) == drawProbe(b, bindings, width, height);
    }
    gfx::destroyBuffer(bindings.vertexBuffers[1]);
    gfx::destroyImage(image);
    return same;
}
