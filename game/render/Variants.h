#pragma once

#include "Common/Slice.h"
#include "Common/Vector2.h"
#include "game/render/VariantArt.h"
#include "game/world/Box.h"

#include <span>

// What a level object's graphic variant means: its atlas picture and hotspot,
// its size factor, its collision boxes, the picture of its destroyed building
// and the icon of a carried item. Ids 0 to 56 and above 192 have no picture.
// Pure lookups over the variant table the asset generator writes.

// Null for ids without a picture. Only the renderer's loading reads it: all
// drawing goes through the renderer's folded copies.
Slice const* variantSlice(Variant v);
// Offset from the anchor point to the picture's top-left corner; (0, 0) without one.
Vector2 variantHotspot(Variant v);
float variantScale(Variant v);
// Boxes relative to the object's position, without the size factor; the same
// list for every request of an id, an empty one for ids without boxes.
std::span<Box const> variantBoxes(Variant v);
// The damaged picture of the nine buildings (57 to 65); 0 for everything else.
Variant variantDestroyed(Variant v);
// The icon of a carried item (the car battery's); 0 for everything else.
Variant variantCarryIcon(Variant v);
