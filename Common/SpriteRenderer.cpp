/*
 * Queues sprites during a frame and turns each pass into one indexed draw call. init needs the
 * atlas filled in beforehand and creates the buffers, sampler and pipeline of each pass; after it,
 * draw appends to the pass that the pass member selects. render sorts the queue of the pass it is
 * given, writes and uploads the vertices, draws them and empties the queue for the next frame.
 * Sorting works on 64-bit keys that carry the queue position, so the sprites themselves are not
 * moved. The vertex layout, index pattern and uniform size must agree with the shader descriptor.
 */
#include "Common/SpriteRenderer.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>

namespace {

// Uploaded byte for byte as the shader's uniform block, so the field order and the size are part
// of the contract with the shader.
struct SpriteParams {
    int32_t texsize[2];
    int32_t screen[2];
    float translate[2];
    float scale[2];
};
static_assert(sizeof(SpriteParams) == 32);

// Maps a float to an unsigned key that sorts like the float.
uint32_t orderedBits(float y) {
    y += 0.0f; // -0 and +0 compare equal, so give them one key
    uint32_t bits;
    std::memcpy(&bits, &y, sizeof bits);
    // The bit patterns of negative floats grow as the value falls, so all their bits are flipped;
    // the others only gain the top bit, which puts them above. Thus -2 gives 0x3FFFFFFF, -1 gives
    // 0x407FFFFF and 1 gives 0xBF800000.
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

// Where the trimmed pixels start on one axis, from the anchor's bits for that
// axis (low edge, high edge, centre) and the slice's trim and untrimmed size.
float trimmedStart(uint8_t anchor, uint8_t low, uint8_t high, uint8_t centre, int32_t trim, int32_t size) {
    // With trim 3 and size 20 the low edge gives 3, the high edge -17 and the centre -7. When
    // several bits are set, the first test that matches wins.
    if (anchor & low)
        return float(trim);
    if (anchor & high)
        return float(trim) - float(size);
    if (anchor & centre)
        return float(trim) - 0.5f * float(size);
    return 0;
}

}

void SpriteRenderer::init(gfx::ShaderDesc const* shaderDesc, std::vector<uint16_t> const& capacities) {
    assert(atlas.textureCount > 0);
    assert(atlas.textureSize.x == atlas.textureSize.y);
    shader = shaderDesc;
    passes.resize(capacities.size());
    for (size_t i = 0; i < capacities.size(); ++i)
        initPass(passes[i], capacities[i], shaderDesc);
    pass = 0;
}

void SpriteRenderer::initPass(Pass& target, uint16_t capacity, gfx::ShaderDesc const* shaderDesc) {
    assert(capacity > 0 && capacity <= MaxCapacity);
    target.capacity = capacity;
    target.sprites.clear();
    target.sprites.reserve(capacity);
    target.order.clear();
    target.order.reserve(capacity);
    target.orderScratch.clear();
    target.orderScratch.reserve(capacity);
    target.vertices.clear();
    target.vertices.reserve(size_t(capacity) * 4);
    // The indices depend only on the capacity, as each sprite takes four consecutive vertices.
    // They are therefore uploaded once here, while the vertex buffer is rewritten at each flush.
    target.indices = quadIndices(capacity);

    gfx::BufferDesc vertices;
    vertices.size = size_t(capacity) * 4 * sizeof(SpriteVertex);
    vertices.usage = gfx::Usage::Stream;
    vertices.label = "sprite-vertices";
    target.bindings.vertexBuffers[0] = gfx::makeBuffer(vertices);

    gfx::BufferDesc indices;
    indices.type = gfx::BufferType::Index;
    indices.size = target.indices.size() * sizeof(uint16_t);
    indices.data = target.indices.data();
    indices.label = "sprite-indices";
    target.bindings.indexBuffer = gfx::makeBuffer(indices);

    // A GL texture is its own view, so the pass binds the atlas image itself.
    target.bindings.images[0] = atlas.image;
    target.bindings.samplers[0] = gfx::makeSampler({gfx::Filter::Linear, "sprite atlas sampler"});

    gfx::PipelineDesc pipeline;
    pipeline.shader = gfx::makeShader(*shaderDesc);
    pipeline.strides[0] = sizeof(SpriteVertex);
    pipeline.attributes[0] = {gfx::VertexFormat::Float2, 0, offsetof(SpriteVertex, x)};
    pipeline.attributes[1] = {gfx::VertexFormat::Short2, 0, offsetof(SpriteVertex, u)};
    pipeline.attributes[2] = {gfx::VertexFormat::Int, 0, offsetof(SpriteVertex, page)};
    pipeline.attributes[3] = {gfx::VertexFormat::UByte4N, 0, offsetof(SpriteVertex, color)};
    pipeline.primitive = gfx::Primitive::Triangles;
    pipeline.indexType = gfx::IndexType::UInt16;
    pipeline.blend = gfx::Blend::Alpha;
    pipeline.label = "sprite-pipeline";
    target.pipeline = gfx::makePipeline(pipeline);
}

void SpriteRenderer::draw(Sprite sprite) {
    assert(sprite.slice && "sprite.slice");
    assert(size_t(pass) < passes.size() && "pass < passes.size()");
    Pass& target = passes[size_t(pass)];
    if (target.sprites.size() >= target.capacity) {
        if (!toldDrop)
            std::fprintf(stderr,
                         "Drawing: a frame queued more than the %d sprites a pass holds; the rest are not drawn.\n",
                         int(target.capacity));
        toldDrop = true;
        return;
    }
    target.sprites.push_back(sprite);
}

void SpriteRenderer::render(Vector2 size, Affine2 const& view, int32_t passIndex) {
    renderPass(size, view, passes[size_t(passIndex)]);
}

void SpriteRenderer::renderPass(Vector2 size, Affine2 const& view, Pass& target) {
    if (target.sprites.empty())
        return;
    buildVertices(target.sprites, target.order, target.orderScratch, target.vertices);
    gfx::updateBuffer(target.bindings.vertexBuffers[0], target.vertices.data(),
                      target.vertices.size() * sizeof(SpriteVertex));
    gfx::applyPipeline(target.pipeline);
    // Only the view's translation and its two scale terms reach the shader; b and c are ignored,
    // and the size loses its fraction.
    SpriteParams params{{atlas.textureSize.x, atlas.textureSize.y},
                        {int32_t(size.x), int32_t(size.y)},
                        {view.tx, view.ty},
                        {view.a, view.d}};
    gfx::applyUniforms(0, &params, sizeof params);
    gfx::applyBindings(target.bindings);
    gfx::draw(0, int32_t(target.sprites.size() * 6), 1);
    // draw measures the capacity against this queue, so a pass that is not flushed stays full into
    // the next frame. Clearing keeps the reserved storage.
    target.sprites.clear();
}

void SpriteRenderer::destroy() {
    // All passes bind this one image, so it is destroyed once, outside the loop.
    gfx::destroyImage(atlas.image);
    atlas.image = {};
    for (Pass& p : passes) {
        gfx::destroyBuffer(p.bindings.vertexBuffers[0]);
        gfx::destroyBuffer(p.bindings.indexBuffer);
        gfx::destroySampler(p.bindings.samplers[0]);
        gfx::destroyPipeline(p.pipeline);
        p.bindings = {};
        p.pipeline = {};
    }
}

void SpriteRenderer::buildVertices(std::vector<Sprite> const& sprites, std::vector<uint64_t>& order,
                                   std::vector<uint64_t>& scratch, std::vector<SpriteVertex>& vertices) {
    // Key: layer, then y, then queue position in the low 16 bits. A least-significant-digit
    // radix sort over the layer and y bytes is stable, so equal sprites keep their queue order.
    assert(sprites.size() <= 0x10000);
    size_t n = sprites.size();
    order.resize(n);
    scratch.resize(n);
    uint64_t differing = 0;
    for (size_t i = 0; i < n; ++i) {
        Sprite const& s = sprites[i];
        // Layer 2, y 1 and position 5 give 0x0002BF8000000005: comparing keys as integers compares
        // layer first, then y.
        order[i] = uint64_t(s.layer) << 48 | uint64_t(orderedBits(s.transform.ty)) << 16 | uint64_t(i);
        // Collects the bits in which any key departs from the first. When all sprites share a
        // layer, its two bytes stay 0 and two of the six sorting rounds are skipped.
        differing |= order[i] ^ order[0];
    }
    uint64_t* from = order.data();
    uint64_t* to = scratch.data();
    for (int shift = 16; shift < 64; shift += 8) {
        // A byte that every key shares orders nothing.
        if (((differing >> shift) & 0xff) == 0)
            continue;
        size_t counts[256] = {};
        for (size_t i = 0; i < n; ++i)
            ++counts[(from[i] >> shift) & 0xff];
        // Turns the counts into the first output place of each byte value: counts 2, 0, 3 become
        // 0, 2, 2.
        size_t total = 0;
        for (size_t& c : counts) {
            size_t here = c;
            c = total;
            total += here;
        }
        for (size_t i = 0; i < n; ++i)
            to[counts[(from[i] >> shift) & 0xff]++] = from[i];
        // The newest order is now behind from, which may be either buffer depending on how many
        // rounds ran. Read the result through from, not through order.
        std::swap(from, to);
    }
    vertices.resize(n * 4);
    SpriteVertex* out = vertices.data();
    for (size_t i = 0; i < n; ++i)
        out = writeQuad(out, sprites[size_t(from[i] & 0xffff)]);
}

void SpriteRenderer::appendQuad(std::vector<SpriteVertex>& vertices, Sprite const& sprite) {
    size_t at = vertices.size();
    // Growing may move the storage, so the write pointer is taken only afterwards.
    vertices.resize(at + 4);
    writeQuad(vertices.data() + at, sprite);
}

SpriteVertex* SpriteRenderer::writeQuad(SpriteVertex* out, Sprite const& sprite) {
    Slice const& s = *sprite.slice;
    assert(s.page >= 0 && "slice.page >= 0");
    // An anchor of 0 would match no edge in trimmedStart, so the default is put in first.
    uint8_t anchor = sprite.anchor ? sprite.anchor : uint8_t(Right | Bottom);
    float const x0 = trimmedStart(anchor, Left, Right, CenterX, s.trimX, s.sourceWidth);
    float const y0 = trimmedStart(anchor, Top, Bottom, CenterY, s.trimY, s.sourceHeight);
    float x1 = x0 + float(s.width);
    float y1 = y0 + float(s.height);

    Affine2 const& t = sprite.transform;
    auto corner = [&](float x, float y, int32_t u, int32_t v) {
        *out++ = {t.a * x + t.b * y + t.tx, t.c * x + t.d * y + t.ty, int16_t(u), int16_t(v), s.page, sprite.color};
    };
    // The corner order is low-x high-y, high-x high-y, high-x low-y, low-x low-y. quadIndices
    // relies on it: its two triangles share the diagonal between corners 0 and 2.
    corner(x0, y1, s.atlasX, s.atlasY + s.height);
    corner(x1, y1, s.atlasX + s.width, s.atlasY + s.height);
    corner(x1, y0, s.atlasX + s.width, s.atlasY);
    corner(x0, y0, s.atlasX, s.atlasY);
    return out;
}

std::vector<uint16_t> SpriteRenderer::quadIndices(int capacity) {
    std::vector<uint16_t> indices;
    indices.reserve(size_t(capacity) * 6);
    for (int k = 0; k < capacity; ++k) {
        // At the largest capacity, 16384, the last base is 65532 and its highest index 65535, the
        // last that 16 bits hold.
        uint16_t base = uint16_t(4 * k);
        for (int offset : {2, 1, 0, 0, 3, 2})
            indices.push_back(uint16_t(base + offset));
    }
    return indices;
}
