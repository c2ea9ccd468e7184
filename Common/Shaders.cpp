/*
 * Describes each shader to the graphics layer: its sources, vertex attributes by slot, uniform
 * block with byte size, and texture names. Each public function holds one descriptor in a
 * function-local static, filled on the first call, and hands out its address only for the Glsl330
 * backend. The slot numbers must agree with the pipelines and bindings built from these
 * descriptors, since those refer to attributes and images by index.
 */
#include "Common/Shaders.h"

// Compiled in from shaders/ by the build.
namespace ShaderSources {
extern char const sprite_vert[];
extern char const sprite_frag[];
extern char const sdf_frag[];
extern char const box_vert[];
extern char const box_frag[];
extern char const canvas_vert[];
extern char const canvas_frag[];
extern char const fsq_vert[];
extern char const fsq_frag[];
extern char const fsq_plain_frag[];
}

namespace {

// The sprite and distance-field shaders share the vertex source and all inputs; only the fragment
// source and label differ, so one vertex layout serves both.
gfx::ShaderDesc makeSpriteDesc(char const* fragment, char const* label) {
    gfx::ShaderDesc desc;
    desc.vertexSource = ShaderSources::sprite_vert;
    desc.fragmentSource = fragment;
    // SpriteRenderer::initPass lists its vertex fields in this same order: position, atlas pixel,
    // page, colour. Reordering one list alone would feed a field to the wrong input.
    desc.attributes[0] = "position";
    desc.attributes[1] = "texcoord_uv";
    desc.attributes[2] = "texcoord_w";
    desc.attributes[3] = "vertex_color";
    desc.uniformBlock = "sprite_params_vs";
    // Must stay the size of SpriteParams in SpriteRenderer.cpp, which is uploaded whole to this
    // block.
    desc.uniformSize = 32;
    desc.images[0] = "sprite_tex";
    desc.label = label;
    return desc;
}

gfx::ShaderDesc makeBoxDesc() {
    gfx::ShaderDesc desc;
    desc.vertexSource = ShaderSources::box_vert;
    desc.fragmentSource = ShaderSources::box_frag;
    char const* names[] = {"vertex",         "in_position",  "in_size",        "in_cornerRadius",
                           "in_borderWidth", "in_fillColor", "in_borderColor", "in_glow"};
    // The place in names is the attribute slot, so the bound must equal the list's length.
    for (int i = 0; i < 8; ++i)
        desc.attributes[i] = names[i];
    desc.uniformBlock = "box_params";
    desc.uniformSize = 16;
    desc.label = "box_shader";
    return desc;
}

gfx::ShaderDesc makeCanvasDesc() {
    gfx::ShaderDesc desc;
    desc.vertexSource = ShaderSources::canvas_vert;
    desc.fragmentSource = ShaderSources::canvas_frag;
    desc.attributes[0] = "position";
    desc.uniformBlock = "canvas_params";
    desc.uniformSize = 64;
    desc.label = "canvas_shader";
    return desc;
}

gfx::ShaderDesc makeFsqDesc() {
    gfx::ShaderDesc desc;
    desc.vertexSource = ShaderSources::fsq_vert;
    desc.fragmentSource = ShaderSources::fsq_frag;
    desc.attributes[0] = "uv0";
    desc.attributes[1] = "pos";
    desc.uniformBlock = "fsq_params";
    desc.uniformSize = 16;
    desc.images[0] = "fsq_tex";
    desc.images[1] = "fsq_lut";
    desc.label = "fsq_shader";
    return desc;
}

// Shares the vertex source and both attributes with makeFsqDesc, but declares no uniform block and
// no second image.
gfx::ShaderDesc makeFsqPlainDesc() {
    gfx::ShaderDesc desc;
    desc.vertexSource = ShaderSources::fsq_vert;
    desc.fragmentSource = ShaderSources::fsq_plain_frag;
    desc.attributes[0] = "uv0";
    desc.attributes[1] = "pos";
    desc.images[0] = "fsq_tex";
    desc.label = "fsq_plain_shader";
    return desc;
}

}

gfx::ShaderDesc const* sprite_shader_desc(gfx::Backend backend) {
    static gfx::ShaderDesc const desc = makeSpriteDesc(ShaderSources::sprite_frag, "sprite_shader");
    // The static lives until the program ends, so SpriteRenderer::init can keep the pointer.
    return backend == gfx::Backend::Glsl330 ? &desc : nullptr;
}

gfx::ShaderDesc const* sdf_shader_desc(gfx::Backend backend) {
    static gfx::ShaderDesc const desc = makeSpriteDesc(ShaderSources::sdf_frag, "sdf_shader");
    return backend == gfx::Backend::Glsl330 ? &desc : nullptr;
}

gfx::ShaderDesc const* box_shader_desc(gfx::Backend backend) {
    static gfx::ShaderDesc const desc = makeBoxDesc();
    return backend == gfx::Backend::Glsl330 ? &desc : nullptr;
}

gfx::ShaderDesc const* canvas_shader_desc(gfx::Backend backend) {
    static gfx::ShaderDesc const desc = makeCanvasDesc();
    return backend == gfx::Backend::Glsl330 ? &desc : nullptr;
}

gfx::ShaderDesc const* fsq_shader_desc(gfx::Backend backend) {
    static gfx::ShaderDesc const desc = makeFsqDesc();
    return backend == gfx::Backend::Glsl330 ? &desc : nullptr;
}

gfx::ShaderDesc const* fsq_plain_shader_desc(gfx::Backend backend) {
    static gfx::ShaderDesc const desc = makeFsqPlainDesc();
    return backend == gfx::Backend::Glsl330 ? &desc : nullptr;
}
