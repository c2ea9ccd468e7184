#pragma once

#include "Common/IVector2.h"
#include "Common/Slice.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Metrics of one glyph in the font's design space (pixels at the design size).
// The offsets place the glyph image's top-left corner relative to the pen
// position and the top of the line; the advance moves the pen.
struct Glyph {
    uint8_t character;
    float xOffset;
    float yOffset;
    float advance;
};

// The generated description of a signed-distance-field font: its metrics and
// where each glyph lies on the font texture. It holds no texture itself; the
// font that is created from it loads the texture file.
struct TextureFontDesc {
    float size;
    IVector2 textureSize;
    std::string fixedAdvanceCharacters; // drawn with fixedAdvance instead of their own
    std::string charset;                // what the texture was made for; not read when drawing
    std::vector<Glyph> glyphs;
    std::array<int8_t, 128> glyphIndex; // index into glyphs per character code, -1 for none
    float lineHeight;
    float fixedAdvance;
    Slice const* glyphSlices; // one per glyph, same order
    int32_t glyphSliceCount;
    int32_t textureCount;
    uint64_t fileHash; // content hash of the texture file as written, checked when it loads
};
