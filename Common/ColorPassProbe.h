#pragma once

#include "Common/platform/Gfx.h"

// Whether two full-screen pipelines of the colour pass draw the same bytes on
// this device: each draws a probe picture, in place of the bindings' picture,
// over a whole target, texel for texel and scaled as a 1024-wide window shows
// the 800-wide screen, with neutral settings (brightness and saturation 1, no
// crop). The probe holds every level of each channel and noise around them.
// Draws offscreen with corners of its own; call outside a pass.
bool drawsAlike(gfx::Pipeline a, gfx::Pipeline b, gfx::Bindings bindings);
