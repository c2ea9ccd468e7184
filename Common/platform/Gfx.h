#pragma once

#include <cstddef>
#include <cstdint>

// The graphics device: a thin layer over OpenGL 3.3 core with one handle type
// per resource and the handful of calls the renderers make. It owns no policy:
// what is drawn, and in which order, is the renderers' business. It assumes a
// current GL context (the window's, or a hidden one for tests) on the calling
// thread, and is used from the main thread only.
namespace gfx {

// Which shader sources the device runs. Only desktop GL 3.3 core is built here.
enum class Backend : int32_t { Glsl330 = 0 };

// Log levels as the game's graphics log prints them.
enum LogLevel : uint32_t { Panic = 0, Error = 1, Warning = 2, Info = 3 };
using LogFunction = void (*)(char const* tag, uint32_t level, uint32_t item, char const* message, uint32_t line,
                             char const* file, void* user);

struct Desc {
    LogFunction logger = nullptr;
    void* user = nullptr;
};

struct Buffer {
    uint32_t id = 0;
};
struct Image {
    uint32_t id = 0;
};
struct Sampler {
    uint32_t id = 0;
};
struct Shader {
    uint32_t id = 0;
};
struct Pipeline {
    uint32_t id = 0;
};
struct Attachments {
    uint32_t id = 0;
};
struct Readback {
    uint32_t id = 0;
};

enum class BufferType : uint8_t { Vertex, Index };
// Immutable: contents given at creation. Stream: rewritten once per frame.
// Dynamic: rewritten now and then (after a resize, say).
enum class Usage : uint8_t { Immutable, Stream, Dynamic };

struct BufferDesc {
    size_t size = 0;
    void const* data = nullptr;
    BufferType type = BufferType::Vertex;
    Usage usage = Usage::Immutable;
    char const* label = nullptr;
};

enum class ImageType : uint8_t { Texture2D, Array };

struct ImageDesc {
    ImageType type = ImageType::Texture2D;
    int32_t width = 0;
    int32_t height = 0;
    int32_t layers = 1;
    bool renderTarget = false;
    // Dynamic images can be rewritten with updateImage.
    bool dynamic = false;
    // RGBA8 texels, all layers one after another; null leaves the contents undefined.
    void const* data = nullptr;
    char const* label = nullptr;
};

enum class Filter : uint8_t { Nearest, Linear };

struct SamplerDesc {
    Filter filter = Filter::Linear;
    char const* label = nullptr;
};

constexpr int MaxAttributes = 8;
constexpr int MaxBufferSlots = 2;
constexpr int MaxImages = 2;

// A shader program: two GLSL 330 stages, attribute names by location, one
// optional std140 uniform block, and sampler names by texture unit.
struct ShaderDesc {
    char const* vertexSource = nullptr;
    char const* fragmentSource = nullptr;
    char const* attributes[MaxAttributes] = {};
    char const* uniformBlock = nullptr;
    size_t uniformSize = 0;
    char const* images[MaxImages] = {};
    char const* label = nullptr;
};

// Float2 and Float are read as floats, Short2 and Int as plain integers
// (ivec2, int), UByte4N as four normalised bytes.
enum class VertexFormat : uint8_t { None, Float, Float2, Short2, Int, UByte4N };

struct VertexAttribute {
    VertexFormat format = VertexFormat::None;
    uint8_t slot = 0;
    uint32_t offset = 0;
};

enum class Primitive : uint8_t { Triangles, TriangleStrip };
enum class IndexType : uint8_t { None, UInt16 };
// Alpha: colour = src × src alpha + dst × (1 − src alpha), alpha = src alpha.
enum class Blend : uint8_t { None, Alpha };

struct PipelineDesc {
    Shader shader;
    uint32_t strides[MaxBufferSlots] = {};
    VertexAttribute attributes[MaxAttributes] = {};
    Primitive primitive = Primitive::Triangles;
    IndexType indexType = IndexType::None;
    Blend blend = Blend::None;
    char const* label = nullptr;
};

struct Bindings {
    Buffer vertexBuffers[MaxBufferSlots];
    Buffer indexBuffer;
    Image images[MaxImages];
    Sampler samplers[MaxImages];
};

struct PassAction {
    float clear[4] = {0, 0, 0, 1};
    // The pass draws over every pixel of its target, so the clear is left out.
    bool covered = false;
};

// A pass draws either into offscreen attachments, or into the window when
// attachments.id is 0, with the window's drawable size given here.
struct PassDesc {
    PassAction action;
    Attachments attachments;
    int32_t width = 0;
    int32_t height = 0;
    char const* label = nullptr;
};

bool setup(Desc const& desc);
void shutdown();
bool isValid();
Backend queryBackend();

Buffer makeBuffer(BufferDesc const& desc);
// Writes the whole contents from offset 0; a write larger than the buffer is refused and logged.
void updateBuffer(Buffer buffer, void const* data, size_t size);
void destroyBuffer(Buffer buffer);

Image makeImage(ImageDesc const& desc);
// Rewrites layer 0 of a dynamic 2D image.
void updateImage(Image image, void const* data, size_t size);
void destroyImage(Image image);
// Size of an image in texels (0 × 0 for an invalid handle).
void imageSize(Image image, int32_t* width, int32_t* height);

Sampler makeSampler(SamplerDesc const& desc);
void destroySampler(Sampler sampler);

// Returns an invalid shader (id 0) after logging when a stage does not compile or link.
Shader makeShader(ShaderDesc const& desc);
void destroyShader(Shader shader);

Pipeline makePipeline(PipelineDesc const& desc);
void destroyPipeline(Pipeline pipeline);

// Colour attachment 0 is the given render-target image.
Attachments makeAttachments(Image colour, char const* label);
void destroyAttachments(Attachments attachments);

void beginPass(PassDesc const& desc);
void applyPipeline(Pipeline pipeline);
void applyBindings(Bindings const& bindings);
// Uniform block data for the pipeline's shader; slot 0 is the only block.
void applyUniforms(int slot, void const* data, size_t size);
void draw(int32_t base, int32_t count, int32_t instances);
void endPass();
void commit();

// The size of the attachments' colour image; 0 x 0 for invalid ones.
void attachmentsSize(Attachments attachments, int32_t* width, int32_t* height);
// Copies the attachments' pixels unchanged over the whole target of the open
// pass, which must be of the same size.
void copyIntoPass(Attachments source);

// Reads back RGBA8 pixels of the colour attachment (or of the window when
// attachments.id is 0), rows from the top. Used by tests and captures.
void readPixels(Attachments attachments, int32_t x, int32_t y, int32_t width, int32_t height, void* rgba);

// Copies of a render target's pixels that the device makes while the caller
// goes on: start one in a frame and read it a frame or two later, when the
// copy is long done, so that reading back never waits for drawing to finish.
Readback makeReadback(size_t size, char const* label);
// Queues a copy of the attachments' colour pixels, RGBA8 as images hold them
// (any other order costs a conversion of every pixel), rows from the bottom.
void startReadback(Readback readback, Attachments attachments);
// The copied pixels, valid until unmapReadback; waits for a copy still under
// way; null (after logging) when the buffer cannot be read.
void const* mapReadback(Readback readback);
void unmapReadback(Readback readback);
void destroyReadback(Readback readback);

// Counters since setup, for tests that check how much work a frame issued.
struct Stats {
    uint64_t draws = 0;
    uint64_t pipelines = 0;
    uint64_t bufferWrites = 0;
    uint64_t clearsSkipped = 0;
    uint64_t copies = 0;
};
Stats const& stats();

}
