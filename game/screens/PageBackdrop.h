#pragma once

#include "Common/Vector2.h"

class SpriteRenderer;

// The black backdrop of the full-screen pages (credits, campaign completed):
// one white square tinted black, centred and stretched well past the screen.
void drawPageBackdrop(SpriteRenderer& sprites, Vector2 screenSize);
