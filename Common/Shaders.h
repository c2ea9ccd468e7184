#pragma once

#include "Common/platform/Gfx.h"

// Descriptors of the game's shaders for the running graphics backend: each is
// filled on its first call and the same one returned afterwards; a backend
// without sources gets null.
gfx::ShaderDesc const* sprite_shader_desc(gfx::Backend backend);
gfx::ShaderDesc const* sdf_shader_desc(gfx::Backend backend);
gfx::ShaderDesc const* box_shader_desc(gfx::Backend backend);
gfx::ShaderDesc const* canvas_shader_desc(gfx::Backend backend);
gfx::ShaderDesc const* fsq_shader_desc(gfx::Backend backend);
// The colour pass that shows the back buffer as it is (see BackBuffer).
gfx::ShaderDesc const* fsq_plain_shader_desc(gfx::Backend backend);
