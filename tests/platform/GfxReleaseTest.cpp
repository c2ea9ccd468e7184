/*
 * Runs a table of GL resource kinds through one cycle of make, use and destroy on a headless
 * context, asking GL itself whether each name still refers to an object. A case's make returns the
 * raw GL name, the loop checks that it is alive, and after destroy GL must no longer know it.
 * Where the name to watch is not the handle to destroy, make leaves the handle in a shared local
 * that destroy picks up. The context must be open before gfx is set up, and gfx shuts down before
 * the context closes.
 */
#include "Common/Shaders.h"
#include "Common/platform/Gfx.h"
#include "Common/platform/HeadlessContext.h"

// Must come before the GL headers: glext.h declares functions such as glIsSampler only when this
// is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

// Destroying a resource hands its GL object back to the driver: a level
// change or a restarted capture would otherwise pile up textures and buffers
// that nothing can reach. GL's own queries see what the handles hide.
TEST(GfxRelease, EachDestroyFreesItsGlObject) {
    HeadlessContext context;
    if (!context.open(16, 16))
        GTEST_SKIP() << "no display (run under xvfb-run)";
    ASSERT_TRUE(gfx::setup({}));

    // Sized for the texture array: 2 x 2 texels of 4 bytes in 3 layers make 48 bytes. The vertex
    // buffer takes the whole array as well.
    uint8_t const texels[2 * 2 * 4 * 3] = {};
    gfx::ImageDesc targetDesc;
    targetDesc.width = targetDesc.height = 2;
    targetDesc.renderTarget = true;
    // Both cases that draw offscreen attach this image, so it may only be destroyed after the
    // loop.
    gfx::Image const targetImage = gfx::makeImage(targetDesc);
    gfx::Attachments target;
    gfx::Shader shader;
    // make gives the GL name, destroy takes it back to the handle.
    struct Case {
        char const* what;
        std::function<uint32_t()> make;
        std::function<void(uint32_t)> destroy;
        // GL's glIs functions say no for a name that was generated but never bound, so a true
        // answer also shows that the object was really created.
        GLboolean (*alive)(GLuint);
    } const cases[] = {
        {"vertex buffer",
         [&] {
             return gfx::makeBuffer({sizeof texels, texels, gfx::BufferType::Vertex, gfx::Usage::Immutable}).id;
         },
         [](uint32_t id) { gfx::destroyBuffer({id}); }, glIsBuffer},
        {"texture",
         [&] {
             gfx::ImageDesc desc;
             desc.width = desc.height = 2;
             desc.data = texels;
             return gfx::makeImage(desc).id;
         },
         [](uint32_t id) { gfx::destroyImage({id}); }, glIsTexture},
        {"texture array",
         [&] {
             gfx::ImageDesc desc;
             desc.type = gfx::ImageType::Array;
             desc.width = desc.height = 2;
             desc.layers = 3;
             desc.data = texels;
             return gfx::makeImage(desc).id;
         },
         [](uint32_t id) { gfx::destroyImage({id}); }, glIsTexture},
        {"sampler", [] { return gfx::makeSampler({gfx::Filter::Nearest}).id; },
         [](uint32_t id) { gfx::destroySampler({id}); }, glIsSampler},
        {"readback", [] { return gfx::makeReadback(64, "frame").id; }, [](uint32_t id) { gfx::destroyReadback({id}); },
         glIsBuffer},
        {"offscreen target",
         [&] {
             // The handle doesn't give the framebuffer's name, so it is read from GL's draw
             // binding, which has to happen before endPass.
             target = gfx::makeAttachments(targetImage, "target");
             gfx::PassDesc pass;
             pass.attachments = target;
             gfx::beginPass(pass);
             GLint framebuffer = 0;
             glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
             gfx::endPass();
             return uint32_t(framebuffer);
         },
         [&](uint32_t) { gfx::destroyAttachments(target); }, glIsFramebuffer},
        {"shader's uniform block",
         [&] {
             gfx::ShaderDesc const& desc = *fsq_shader_desc(gfx::queryBackend());
             shader = gfx::makeShader(desc);
             gfx::PipelineDesc pipelineDesc;
             pipelineDesc.shader = shader;
             gfx::Pipeline const pipeline = gfx::makePipeline(pipelineDesc);
             gfx::PassDesc pass;
             pass.attachments = target = gfx::makeAttachments(targetImage, "target");
             gfx::beginPass(pass);
             gfx::applyPipeline(pipeline);
             std::vector<uint8_t> const uniforms(desc.uniformSize);
             gfx::applyUniforms(0, uniforms.data(), uniforms.size());
             GLint block = 0;
             // Reads the buffer at indexed uniform binding point 0, the slot filled by
             // applyUniforms just above, while the pass is still open.
             glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, 0, &block);
             gfx::endPass();
             // With the pipeline and attachments gone, the block has to live on through the shader
             // alone, so the later check is about destroyShader and nothing else.
             gfx::destroyPipeline(pipeline);
             gfx::destroyAttachments(target);
             return uint32_t(block);
         },
         [&](uint32_t) { gfx::destroyShader(shader); }, glIsBuffer},
    };
    for (Case const& c : cases) {
        uint32_t const id = c.make();
        // Zero is GL's name for no object, and going on with it would make the later checks
        // meaningless.
        ASSERT_NE(id, 0u) << c.what;
        EXPECT_TRUE(c.alive(id)) << c.what << " is not a GL object while in use";
        c.destroy(id);
        EXPECT_FALSE(c.alive(id)) << c.what << " is still held by GL after its destroy";
    }
    // Asking about a deleted name is not an error in GL, so the queries above leave none behind.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    gfx::destroyImage(targetImage);

    gfx::shutdown();
    context.close();
}
