#pragma once

#include "Common/Affine2.h"
#include "Common/IVector2.h"
#include "Common/Slice.h"
#include "Common/Vector2.h"
#include "Common/platform/Gfx.h"

#include <cstdint>
#include <vector>

// Draw-order key: lower layers draw first; inside a layer, smaller y first.
using Layer = uint16_t;

// Which point of the untrimmed frame sits at the sprite's local origin.
// 0 means Right | Bottom.
enum SpriteAnchor : uint8_t {
    Right = 0x01,
    Left = 0x02,
    Bottom = 0x04,
    Top = 0x08,
    CenterX = 0x10,
    CenterY = 0x20,
};

// One queued quad, stored by value. The colour's bytes in memory are red,
// green, blue, alpha (alpha in the top byte of the little-endian word).
struct Sprite {
    Affine2 transform;
    Slice const* slice = nullptr;
    uint32_t color = 0xffffffff;
    Layer layer = 0;
    uint8_t anchor = 0;
};

// The GPU vertex: view-space corner, atlas pixel, atlas layer, colour bytes.
struct SpriteVertex {
    float x, y;
    int16_t u, v;
    int32_t page;
    uint32_t color;
};
static_assert(sizeof(SpriteVertex) == 20);

// Collects the frame's sprites, orders them by layer and then by height on
// screen, and draws each pass with one draw call. It knows nothing of the game:
// only slices, transforms, colours, layers and anchor bits. It never rotates
// the view: sprite transforms carry any rotation themselves.
class SpriteRenderer {
public:
    // Largest pass: four vertices per sprite must stay addressable by 16-bit indices.
    static constexpr uint16_t MaxCapacity = 16384;

    struct Atlas {
        int32_t textureCount = 0;
        IVector2 textureSize;
        gfx::Image image;
    };

    struct Pass {
        gfx::Pipeline pipeline;
        gfx::Bindings bindings;
        uint16_t capacity = 0;
        std::vector<Sprite> sprites;
        std::vector<SpriteVertex> vertices;
        std::vector<uint16_t> indices;
        // Sort keys of the queued sprites; reserved like the queue so a flush allocates nothing.
        std::vector<uint64_t> order;
        std::vector<uint64_t> orderScratch;
    };

    Atlas atlas;
    std::vector<Pass> passes;
    int32_t pass = 0;
    gfx::ShaderDesc const* shader = nullptr;
    bool toldDrop = false; // a drop has been told on standard error: later ones are not

    void init(gfx::ShaderDesc const* shaderDesc, std::vector<uint16_t> const& capacities);
    void initPass(Pass& target, uint16_t capacity, gfx::ShaderDesc const* shaderDesc);

    // Queues on the current pass. Sprites beyond the pass's capacity in one
    // frame are dropped, as the buffers hold exactly the capacity; the first
    // drop is told once on standard error.
    void draw(Sprite sprite);

    // Flushes one pass for a target of the given size in view units; call
    // inside an open render pass, at most once per pass per frame.
    void render(Vector2 size, Affine2 const& view, int32_t passIndex);
    void renderPass(Vector2 size, Affine2 const& view, Pass& target);

    void destroy();

    // The CPU half of a flush: sorts by layer, then y, keeping queue order
    // among equals (so a frame looks the same every time), and writes four
    // vertices per sprite in that order.
    static void buildVertices(std::vector<Sprite> const& sprites, std::vector<uint64_t>& order,
                              std::vector<uint64_t>& scratch, std::vector<SpriteVertex>& vertices);
    static void appendQuad(std::vector<SpriteVertex>& vertices, Sprite const& sprite);
    // Writes the sprite's four vertices at out and returns the end.
    static SpriteVertex* writeQuad(SpriteVertex* out, Sprite const& sprite);
    // Six indices per quad k: 4k+2, 4k+1, 4k, 4k, 4k+3, 4k+2.
    static std::vector<uint16_t> quadIndices(int capacity);
};
