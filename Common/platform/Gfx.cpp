/*
 * Carries out the gfx calls on OpenGL 3.3 and keeps its own records of the GL objects, so that bad
 * handles and sizes can be refused before they reach GL. One State holds it all, and setup must
 * fill it while a GL context is current. Buffers, images and readbacks go by their GL names;
 * shaders, pipelines and attachments go by their place in a vector plus one. A pass runs from
 * beginPass through applyPipeline, applyBindings, applyUniforms and draw to endPass, and commit
 * ends the frame. An invalid pipeline clears the current one, which turns the binding, uniform and
 * draw calls after it into no-ops.
 */
#include "Common/platform/Gfx.h"

// Must stand before the GL headers: glext.h declares the functions of later GL versions as
// linkable prototypes only when this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cassert>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace gfx {
namespace {

// What GL is not asked for again: the target an image must be bound to and the size that updates
// and attachments are measured by.
struct ImageInfo {
    GLenum target = GL_TEXTURE_2D;
    int32_t width = 0;
    int32_t height = 0;
    int32_t layers = 1;
};

// A program of 0 marks a destroyed slot. The uniform buffer belongs to the shader, so pipelines
// that share a shader share its uniform contents too.
struct ShaderInfo {
    GLuint program = 0;
    GLuint uniformBuffer = 0;
    size_t uniformSize = 0;
};

// A pipeline owns no GL object whose name could mark it as destroyed, so a flag does that.
struct PipelineInfo {
    PipelineDesc desc;
    bool alive = false;
};

// The size is copied from the colour image when the attachments are made. A framebuffer of 0 marks
// a destroyed slot.
struct AttachmentsInfo {
    GLuint framebuffer = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The three vectors only grow while gfx is set up: destroying an entry empties its slot but keeps
// its place. An old id therefore never comes to mean a newer object, and the ids after it stay
// right.
struct State {
    bool valid = false;
    Desc desc;
    GLuint vertexArray = 0;
    std::unordered_map<GLuint, size_t> bufferSizes;
    std::unordered_map<GLuint, ImageInfo> images;
    std::unordered_map<GLuint, size_t> readbackSizes;
    std::vector<ShaderInfo> shaders;          // id − 1
    std::vector<PipelineInfo> pipelines;      // id − 1
    std::vector<AttachmentsInfo> attachments; // id − 1
    Pipeline current;
    bool inPass = false;
    GLuint passFramebuffer = 0;
    int32_t passWidth = 0;
    int32_t passHeight = 0;
    int32_t windowHeight = 0;
    Stats stats;
};

State state;

// The line comes from the caller, so that a message points at the check that failed and not at
// this helper. Without a logger in the description, messages are dropped.
void log(uint32_t level, char const* message, uint32_t line) {
    if (state.desc.logger)
        state.desc.logger("gfx", level, 0, message, line, __FILE__, state.desc.user);
}

void logError(std::string const& message, uint32_t line) { log(LogLevel::Error, message.c_str(), line); }

std::string named(char const* what, char const* label) {
    return label ? std::string(what) + " '" + label + "'" : std::string(what);
}

// glGetError hands back a recorded error and clears it. It covers every GL call since the last
// check, so the error may come from an earlier call than the one named here.
void checkGlError(char const* what, char const* label, uint32_t line) {
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        logError(named(what, label) + ": GL error " + std::to_string(error), line);
}

// Returns 0 when the stage does not compile, after logging the driver's text and deleting the
// stage. The caller owns the stage otherwise.
GLuint compileStage(GLenum type, char const* source, char const* label) {
    GLuint stage = glCreateShader(type);
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    GLint ok = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // One byte less than the array is offered and the array starts zeroed, so the text always
        // ends in a null.
        char text[2048] = {};
        glGetShaderInfoLog(stage, sizeof text - 1, nullptr, text);
        logError(named(type == GL_VERTEX_SHADER ? "vertex stage of" : "fragment stage of", label) +
                     " does not compile: " + text,
                 __LINE__);
        glDeleteShader(stage);
        return 0;
    }
    return stage;
}

// Turns a handle into its record, or null for id 0, an id past the end or a destroyed slot. Id 1
// is element 0. The pointer lasts only until the next makeShader, which may move the vector.
ShaderInfo* shaderInfo(Shader shader) {
    if (shader.id == 0 || shader.id > state.shaders.size())
        return nullptr;
    ShaderInfo& info = state.shaders[shader.id - 1];
    return info.program ? &info : nullptr;
}

PipelineInfo* pipelineInfo(Pipeline pipeline) {
    if (pipeline.id == 0 || pipeline.id > state.pipelines.size())
        return nullptr;
    PipelineInfo& info = state.pipelines[pipeline.id - 1];
    return info.alive ? &info : nullptr;
}

AttachmentsInfo* attachmentsInfo(Attachments attachments) {
    if (attachments.id == 0 || attachments.id > state.attachments.size())
        return nullptr;
    AttachmentsInfo& info = state.attachments[attachments.id - 1];
    return info.framebuffer ? &info : nullptr;
}

GLenum primitiveMode(Primitive primitive) {
    return primitive == Primitive::TriangleStrip ? GL_TRIANGLE_STRIP : GL_TRIANGLES;
}

}

// Starts from an empty State, so counts and records of an earlier run are gone. It may not be
// called again before shutdown.
bool setup(Desc const& desc) {
    assert(!state.valid);
    state = State{};
    // Stored before the GL calls, because the error report below needs the logger.
    state.desc = desc;
    // A core profile draws nothing without a vertex array bound. This one stays bound throughout,
    // and applyBindings rewrites its attributes for each set of bindings.
    glGenVertexArrays(1, &state.vertexArray);
    glBindVertexArray(state.vertexArray);
    // Pipelines here switch only blending, so these tests are set once and for all. A scissor left
    // on would also cut down clears and blits.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        logError("no usable OpenGL 3.3 context: GL error " + std::to_string(error), __LINE__);
        return false;
    }
    state.valid = true;
    return true;
}

// Must run while the GL context still exists, since it deletes GL objects. Emptying State at the
// end makes every older handle to a shader, pipeline or attachments invalid and allows setup to
// run again.
void shutdown() {
    if (!state.valid)
        return;
    for (ShaderInfo& info : state.shaders) {
        // Destroyed shaders keep their slot with both names at 0, so they are skipped here.
        if (info.program)
            glDeleteProgram(info.program);
        if (info.uniformBuffer)
            glDeleteBuffers(1, &info.uniformBuffer);
    }
    for (AttachmentsInfo& info : state.attachments)
        if (info.framebuffer)
            glDeleteFramebuffers(1, &info.framebuffer);
    for (auto const& [id, size] : state.readbackSizes)
        glDeleteBuffers(1, &id);
    glBindVertexArray(0);
    glDeleteVertexArrays(1, &state.vertexArray);
    state = State{};
}

bool isValid() { return state.valid; }

Backend queryBackend() { return Backend::Glsl330; }

// Returns the empty handle on a size of 0, or on an immutable buffer without data, as that could
// never be given contents sensibly. Other buffers may start without data, and their contents are
// then undefined until updateBuffer.
Buffer makeBuffer(BufferDesc const& desc) {
    if (desc.size == 0) {
        logError(named("buffer", desc.label) + " has size 0", __LINE__);
        return {};
    }
    if (desc.usage == Usage::Immutable && !desc.data) {
        logError(named("immutable buffer", desc.label) + " has no contents", __LINE__);
        return {};
    }
    GLenum target = desc.type == BufferType::Index ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
    GLenum usage = desc.usage == Usage::Immutable ? GL_STATIC_DRAW
                   : desc.usage == Usage::Stream  ? GL_STREAM_DRAW
                                                  : GL_DYNAMIC_DRAW;
    GLuint id = 0;
    glGenBuffers(1, &id);
    glBindBuffer(target, id);
    glBufferData(target, GLsizeiptr(desc.size), desc.data, usage);
    checkGlError("buffer", desc.label, __LINE__);
    // The size is kept because updateBuffer checks against it and allocates the storage anew at
    // the same size.
    state.bufferSizes[id] = desc.size;
    return {id};
}

// Writes from the start of the buffer; a size below the buffer's is allowed. What lies beyond the
// written bytes is undefined afterwards, because the old storage is given up as a whole.
void updateBuffer(Buffer buffer, void const* data, size_t size) {
    auto found = state.bufferSizes.find(buffer.id);
    if (found == state.bufferSizes.end()) {
        logError("update of an invalid buffer", __LINE__);
        return;
    }
    if (size > found->second) {
        logError("buffer update of " + std::to_string(size) + " bytes exceeds its size of " +
                     std::to_string(found->second),
                 __LINE__);
        return;
    }
    // An index buffer goes through this target too. GL does not tie a buffer to one target, and
    // the index binding recorded in the vertex array stays untouched this way.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.id);
    // Orphaning first lets the driver keep drawing from last frame's storage.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(found->second), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(size), data);
    ++state.stats.bufferWrites;
}

void destroyBuffer(Buffer buffer) {
    if (!buffer.id)
        return;
    // Forgotten before the name is freed: GL may give the same name to a later buffer, which must
    // not find an old size.
    state.bufferSizes.erase(buffer.id);
    glDeleteBuffers(1, &buffer.id);
}

Image makeImage(ImageDesc const& desc) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (desc.width <= 0 || desc.height <= 0 || desc.layers <= 0 || desc.width > maxSize || desc.height > maxSize) {
        logError(named("image", desc.label) + " has invalid size " + std::to_string(desc.width) + " x " +
                     std::to_string(desc.height) + " x " + std::to_string(desc.layers),
                 __LINE__);
        return {};
    }
    ImageInfo info;
    info.target = desc.type == ImageType::Array ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;
    info.width = desc.width;
    info.height = desc.height;
    // A plain image counts as one layer whatever the description asks for.
    info.layers = desc.type == ImageType::Array ? desc.layers : 1;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(info.target, id);
    // Only level 0 is ever given storage. With the range of levels closed to 0 the texture is
    // complete without mipmaps; GL's default range would expect the whole chain.
    glTexParameteri(info.target, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(info.target, GL_TEXTURE_MAX_LEVEL, 0);
    // These filters count only where no sampler object is bound to the unit; a bound sampler
    // overrides them.
    glTexParameteri(info.target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(info.target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (info.target == GL_TEXTURE_2D_ARRAY)
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, desc.width, desc.height, desc.layers, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, desc.data);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, desc.width, desc.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, desc.data);
    checkGlError("image", desc.label, __LINE__);
    state.images[id] = info;
    return {id};
}

// Replaces the whole of a plain image. Array images are refused, and the data must match exactly:
// 64 x 32 pixels take 64 * 32 * 4 = 8192 bytes, no more and no fewer.
void updateImage(Image image, void const* data, size_t size) {
    auto found = state.images.find(image.id);
    if (found == state.images.end() || found->second.target != GL_TEXTURE_2D) {
        logError("update of an invalid image", __LINE__);
        return;
    }
    ImageInfo const& info = found->second;
    if (size != size_t(info.width) * size_t(info.height) * 4) {
        logError("image update of " + std::to_string(size) + " bytes does not match its size", __LINE__);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, image.id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, info.width, info.height, GL_RGBA, GL_UNSIGNED_BYTE, data);
}

void destroyImage(Image image) {
    if (!image.id)
        return;
    state.images.erase(image.id);
    glDeleteTextures(1, &image.id);
}

// Gives 0 x 0 for an unknown image, so callers get defined values without a separate check.
void imageSize(Image image, int32_t* width, int32_t* height) {
    auto found = state.images.find(image.id);
    *width = found == state.images.end() ? 0 : found->second.width;
    *height = found == state.images.end() ? 0 : found->second.height;
}

Sampler makeSampler(SamplerDesc const& desc) {
    GLuint id = 0;
    glGenSamplers(1, &id);
    GLint filter = desc.filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glSamplerParameteri(id, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(id, GL_TEXTURE_MAG_FILTER, filter);
    // Clamping keeps linear filtering at an image's edge from blending in pixels of the opposite
    // edge.
    glSamplerParameteri(id, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(id, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(id, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    checkGlError("sampler", desc.label, __LINE__);
    return {id};
}

void destroySampler(Sampler sampler) {
    if (sampler.id)
        glDeleteSamplers(1, &sampler.id);
}

// Compiles both stages, links them and fixes where images and uniforms are found, so that
// applyBindings and applyUniforms need no lookups. Any failure is logged, frees what was made so
// far and returns the empty handle.
Shader makeShader(ShaderDesc const& desc) {
    if (!desc.vertexSource || !desc.fragmentSource) {
        logError(named("shader", desc.label) + " has no source for this backend", __LINE__);
        return {};
    }
    // Both stages are compiled before either result is tested, so one attempt reports the errors
    // of both.
    GLuint vs = compileStage(GL_VERTEX_SHADER, desc.vertexSource, desc.label);
    GLuint fs = compileStage(GL_FRAGMENT_SHADER, desc.fragmentSource, desc.label);
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        if (fs)
            glDeleteShader(fs);
        return {};
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute i of the description becomes location i, the number applyBindings uses. Locations
    // bound this way take effect only at linking, so this must come before glLinkProgram.
    for (int i = 0; i < MaxAttributes; ++i)
        if (desc.attributes[i])
            glBindAttribLocation(program, GLuint(i), desc.attributes[i]);
    glLinkProgram(program);
    // A stage still attached is only marked here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetProgramInfoLog(program, sizeof text - 1, nullptr, text);
        logError(named("shader", desc.label) + " does not link: " + text, __LINE__);
        glDeleteProgram(program);
        return {};
    }
    ShaderInfo info;
    info.program = program;
    // glUniform1i writes to the program in use, so it has to be current while the samplers are
    // set.
    glUseProgram(program);
    for (int i = 0; i < MaxImages; ++i) {
        if (!desc.images[i])
            continue;
        // Image i is read from texture unit i, the unit applyBindings puts it on. The location is
        // -1 when the linked program has no such active uniform, and that image is then passed
        // over.
        GLint location = glGetUniformLocation(program, desc.images[i]);
        if (location >= 0)
            glUniform1i(location, i);
    }
    if (desc.uniformBlock) {
        // Binding point 0 is the one applyUniforms attaches the buffer to. The linker may have
        // dropped an unused block; the buffer is made all the same, so uniforms for such a shader
        // are still accepted.
        GLuint block = glGetUniformBlockIndex(program, desc.uniformBlock);
        if (block != GL_INVALID_INDEX)
            glUniformBlockBinding(program, block, 0);
        info.uniformSize = desc.uniformSize;
        glGenBuffers(1, &info.uniformBuffer);
        glBindBuffer(GL_UNIFORM_BUFFER, info.uniformBuffer);
        glBufferData(GL_UNIFORM_BUFFER, GLsizeiptr(desc.uniformSize), nullptr, GL_DYNAMIC_DRAW);
    }
    glUseProgram(0);
    checkGlError("shader", desc.label, __LINE__);
    state.shaders.push_back(info);
    // The size after the push is the new element's index plus one, which leaves id 0 free to mean
    // no shader.
    return {uint32_t(state.shaders.size())};
}

// Pipelines made from this shader keep their handle to it; applyPipeline finds the empty slot and
// then leaves no pipeline current.
void destroyShader(Shader shader) {
    ShaderInfo* info = shaderInfo(shader);
    if (!info)
        return;
    glDeleteProgram(info->program);
    if (info->uniformBuffer)
        glDeleteBuffers(1, &info->uniformBuffer);
    *info = ShaderInfo{};
}

Pipeline makePipeline(PipelineDesc const& desc) {
    if (!shaderInfo(desc.shader)) {
        logError(named("pipeline", desc.label) + " has no valid shader", __LINE__);
        return {};
    }
    // The description is kept whole and no GL call is made: its state is set when the pipeline and
    // its bindings are applied.
    state.pipelines.push_back({desc, true});
    return {uint32_t(state.pipelines.size())};
}

// The slot stays, marked dead. If it is the current pipeline, the calls that look it up do nothing
// from here on.
void destroyPipeline(Pipeline pipeline) {
    if (PipelineInfo* info = pipelineInfo(pipeline))
        info->alive = false;
}

// Wraps an image in a framebuffer so that passes can draw into it. The image stays the caller's:
// destroyAttachments deletes the framebuffer alone.
Attachments makeAttachments(Image colour, char const* label) {
    auto found = state.images.find(colour.id);
    if (found == state.images.end()) {
        logError(named("attachments", label) + " have no valid colour image", __LINE__);
        return {};
    }
    AttachmentsInfo info;
    info.width = found->second.width;
    info.height = found->second.height;
    glGenFramebuffers(1, &info.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, info.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour.id, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        logError(named("attachments", label) + " are incomplete", __LINE__);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    state.attachments.push_back(info);
    return {uint32_t(state.attachments.size())};
}

void destroyAttachments(Attachments attachments) {
    AttachmentsInfo* info = attachmentsInfo(attachments);
    if (!info)
        return;
    glDeleteFramebuffers(1, &info->framebuffer);
    *info = AttachmentsInfo{};
}

// Picks the target and clears it. The size in the description counts only for the window;
// attachments bring their own.
void beginPass(PassDesc const& desc) {
    assert(!state.inPass);
    int32_t width = desc.width;
    int32_t height = desc.height;
    if (desc.attachments.id) {
        AttachmentsInfo* info = attachmentsInfo(desc.attachments);
        if (!info) {
            logError(named("pass", desc.label) + " has invalid attachments", __LINE__);
            return;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, info->framebuffer);
        width = info->width;
        height = info->height;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Remembered for readPixels, which needs the window's height to turn rows around and has
        // no other source for it.
        state.windowHeight = height;
    }
    state.inPass = true;
    state.passFramebuffer = desc.attachments.id ? attachmentsInfo(desc.attachments)->framebuffer : 0;
    state.passWidth = width;
    state.passHeight = height;
    glViewport(0, 0, width, height);
    // A covered pass keeps the old pixels until they are drawn over, which saves the clear.
    if (desc.action.covered) {
        ++state.stats.clearsSkipped;
        return;
    }
    glClearColor(desc.action.clear[0], desc.action.clear[1], desc.action.clear[2], desc.action.clear[3]);
    glClear(GL_COLOR_BUFFER_BIT);
}

void attachmentsSize(Attachments attachments, int32_t* width, int32_t* height) {
    AttachmentsInfo const* info = attachmentsInfo(attachments);
    *width = info ? info->width : 0;
    *height = info ? info->height : 0;
}

// Copies a whole colour image into the open pass without a shader. Both must have the same size,
// so each pixel lands on its own place and no scaling takes part.
void copyIntoPass(Attachments source) {
    assert(state.inPass);
    AttachmentsInfo const* info = attachmentsInfo(source);
    if (!info || info->width != state.passWidth || info->height != state.passHeight) {
        logError("copy from invalid attachments or of another size than the pass", __LINE__);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, info->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, state.passFramebuffer);
    glBlitFramebuffer(0, 0, info->width, info->height, 0, 0, info->width, info->height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // The blit needed separate read and draw targets; both go back to the pass here, so later
    // draws continue in it.
    glBindFramebuffer(GL_FRAMEBUFFER, state.passFramebuffer);
    ++state.stats.copies;
}

void applyPipeline(Pipeline pipeline) {
    PipelineInfo* info = pipelineInfo(pipeline);
    if (!info) {
        logError("apply of an invalid pipeline", __LINE__);
        // Leaving the previous pipeline current would let the following draws run with the wrong
        // shader.
        state.current = {};
        return;
    }
    // The shader is looked up at each use, because it may have been destroyed since the pipeline
    // was made.
    ShaderInfo* shader = shaderInfo(info->desc.shader);
    if (!shader) {
        state.current = {};
        return;
    }
    state.current = pipeline;
    glUseProgram(shader->program);
    if (info->desc.blend == Blend::Alpha) {
        glEnable(GL_BLEND);
        // Colour is mixed by source alpha, while the target's alpha is replaced by the source's.
        // Colour 1.0 at alpha 0.5 over 0.2 gives 0.5 + 0.1 = 0.6, and the stored alpha becomes
        // 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ZERO);
    } else {
        glDisable(GL_BLEND);
    }
    ++state.stats.pipelines;
}

// Needs a current pipeline, whose description says how the vertex buffers are laid out. Call it
// again after changing pipeline, since the new one may read the same buffers differently.
void applyBindings(Bindings const& bindings) {
    PipelineInfo* info = pipelineInfo(state.current);
    if (!info)
        return;
    PipelineDesc const& desc = info->desc;
    // All attributes are visited, used or not: the one vertex array still holds those of the
    // previous pipeline, and a leftover enabled one would go on reading its buffer.
    for (int i = 0; i < MaxAttributes; ++i) {
        VertexAttribute const& attribute = desc.attributes[i];
        if (attribute.format == VertexFormat::None) {
            glDisableVertexAttribArray(GLuint(i));
            continue;
        }
        // glVertexAttribPointer records the buffer bound at this moment, so the bind has to come
        // first for each attribute.
        glBindBuffer(GL_ARRAY_BUFFER, bindings.vertexBuffers[attribute.slot].id);
        GLsizei stride = GLsizei(desc.strides[attribute.slot]);
        void const* offset = reinterpret_cast<void const*>(uintptr_t(attribute.offset));
        switch (attribute.format) {
        case VertexFormat::Float:
            glVertexAttribPointer(GLuint(i), 1, GL_FLOAT, GL_FALSE, stride, offset);
            break;
        case VertexFormat::Float2:
            glVertexAttribPointer(GLuint(i), 2, GL_FLOAT, GL_FALSE, stride, offset);
            break;
        case VertexFormat::Short2:
            glVertexAttribIPointer(GLuint(i), 2, GL_SHORT, stride, offset);
            break;
        case VertexFormat::Int:
            glVertexAttribIPointer(GLuint(i), 1, GL_INT, stride, offset);
            break;
        case VertexFormat::UByte4N:
            // Normalised: a byte of 255 reaches the shader as 1.0 and 0 as 0.0.
            glVertexAttribPointer(GLuint(i), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset);
            break;
        case VertexFormat::None:
            break;
        }
        glEnableVertexAttribArray(GLuint(i));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, bindings.indexBuffer.id);
    for (int i = 0; i < MaxImages; ++i) {
        glActiveTexture(GL_TEXTURE0 + GLenum(i));
        auto found = state.images.find(bindings.images[i].id);
        if (found != state.images.end())
            glBindTexture(found->second.target, bindings.images[i].id);
        // An id of 0 unbinds the sampler, and the unit then uses the texture's own filters.
        glBindSampler(GLuint(i), bindings.samplers[i].id);
    }
    // Back to unit 0, so that code which binds a texture without choosing a unit works on a known
    // one.
    glActiveTexture(GL_TEXTURE0);
}

void applyUniforms(int slot, void const* data, size_t size) {
    assert(slot == 0);
    (void)slot;
    PipelineInfo* info = pipelineInfo(state.current);
    if (!info)
        return;
    ShaderInfo* shader = shaderInfo(info->desc.shader);
    if (!shader || !shader->uniformBuffer)
        return;
    // The block must be replaced whole: a size that differs from the one given to makeShader is
    // logged and nothing is written.
    if (size != shader->uniformSize) {
        logError("uniform block of " + std::to_string(size) + " bytes where " + std::to_string(shader->uniformSize) +
                     " were expected",
                 __LINE__);
        return;
    }
    glBindBuffer(GL_UNIFORM_BUFFER, shader->uniformBuffer);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(size), data);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, shader->uniformBuffer);
}

// For an indexed pipeline base and count are in indices, otherwise in vertices. Without a current
// pipeline, or with a count of 0 or less, nothing is drawn or counted.
void draw(int32_t base, int32_t count, int32_t instances) {
    PipelineInfo* info = pipelineInfo(state.current);
    if (!info || count <= 0)
        return;
    GLenum mode = primitiveMode(info->desc.primitive);
    if (info->desc.indexType == IndexType::UInt16) {
        // GL takes the start as a byte offset into the bound index buffer. Indices are two bytes
        // each, so base 6 becomes offset 12.
        void const* offset = reinterpret_cast<void const*>(uintptr_t(base) * 2);
        glDrawElementsInstanced(mode, count, GL_UNSIGNED_SHORT, offset, instances);
    } else {
        glDrawArraysInstanced(mode, base, count, instances);
    }
    ++state.stats.draws;
}

void endPass() {
    assert(state.inPass);
    state.inPass = false;
    // Each pass has to apply its own pipeline; one from the last pass does not carry over.
    state.current = {};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Picks up an error left by calls that do not check for themselves, such as those of applyBindings
// and draw.
void commit() {
    GLenum error = glGetError();
    if (error != GL_NO_ERROR)
        logError("frame ended with GL error " + std::to_string(error), __LINE__);
}

// Reads a rectangle whose y counts from the top and writes its top row first. The caller's memory
// must hold width * height * 4 bytes. It waits for the GPU to finish drawing, which startReadback
// avoids.
void readPixels(Attachments attachments, int32_t x, int32_t y, int32_t width, int32_t height, void* rgba) {
    int32_t targetHeight = state.windowHeight;
    GLuint framebuffer = 0;
    if (attachments.id) {
        AttachmentsInfo* info = attachmentsInfo(attachments);
        if (!info)
            return;
        framebuffer = info->framebuffer;
        targetHeight = info->height;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    if (!framebuffer)
        glReadBuffer(GL_BACK);
    std::vector<uint8_t> flipped(size_t(width) * size_t(height) * 4);
    // GL counts rows from the bottom. In a target 720 high, a rectangle at y 10 with height 100
    // starts at 720 - 10 - 100 = 610.
    glReadPixels(x, targetHeight - y - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    size_t row = size_t(width) * 4;
    auto* out = static_cast<uint8_t*>(rgba);
    // Row 0 of the result is the last row GL delivered: of 100 rows, output row 0 comes from row
    // 99 and row 99 from row 0.
    for (int32_t r = 0; r < height; ++r)
        std::memcpy(out + size_t(r) * row, flipped.data() + size_t(height - 1 - r) * row, row);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

// Makes a buffer for reading pixels back without stalling: startReadback fills it, and mapReadback
// shows it to the caller later.
Readback makeReadback(size_t size, char const* label) {
    if (size == 0) {
        logError(named("readback", label) + " has size 0", __LINE__);
        return {};
    }
    GLuint id = 0;
    glGenBuffers(1, &id);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, id);
    glBufferData(GL_PIXEL_PACK_BUFFER, GLsizeiptr(size), nullptr, GL_STREAM_READ);
    // Unbound at once, because a pack buffer left bound would make readPixels write into it
    // instead of memory.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    checkGlError("readback", label, __LINE__);
    state.readbackSizes[id] = size;
    return {id};
}

void startReadback(Readback readback, Attachments attachments) {
    auto found = state.readbackSizes.find(readback.id);
    AttachmentsInfo* info = attachmentsInfo(attachments);
    if (found == state.readbackSizes.end() || !info) {
        logError("readback of an invalid buffer or target", __LINE__);
        return;
    }
    // Four bytes per pixel, so 256 x 256 needs 262144. A larger buffer is fine, and the rest of it
    // is left as it was.
    if (size_t(info->width) * size_t(info->height) * 4 > found->second) {
        logError("readback of " + std::to_string(info->width) + " x " + std::to_string(info->height) +
                     " pixels exceeds its buffer",
                 __LINE__);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, info->framebuffer);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, readback.id);
    // With a pack buffer bound the copy lands there and the call returns at once.
    glReadPixels(0, 0, info->width, info->height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

// Mapping waits for a copy still under way, so it is cheapest some frames after startReadback. The
// rows come bottom first, as GL stores them. The pointer is good until unmapReadback, which must
// be called before the buffer is filled again.
void const* mapReadback(Readback readback) {
    auto found = state.readbackSizes.find(readback.id);
    if (found == state.readbackSizes.end()) {
        logError("map of an invalid readback", __LINE__);
        return nullptr;
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, readback.id);
    void const* pixels = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, GLsizeiptr(found->second), GL_MAP_READ_BIT);
    // The mapping belongs to the buffer and not to the binding, so it outlives the unbind.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    if (!pixels)
        checkGlError("readback map", nullptr, __LINE__);
    return pixels;
}

void unmapReadback(Readback readback) {
    if (state.readbackSizes.find(readback.id) == state.readbackSizes.end())
        return;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, readback.id);
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

void destroyReadback(Readback readback) {
    // The erase tells whether the id was known, so a second destroy or an empty handle does
    // nothing.
    if (state.readbackSizes.erase(readback.id))
        glDeleteBuffers(1, &readback.id);
}

// A reference to the live counters. They add up from setup on and are not set back between frames.
Stats const& stats() { return state.stats; }

}
