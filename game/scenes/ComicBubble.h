#pragma once

#include "Common/Affine2.h"
#include "Common/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

class Renderer;

// The speech bubble a soldier or an impostor shows above its head while it
// speaks. It keeps only its lines; its owner decides when it shows and how
// opaque it is.
class ComicBubble {
public:
    // Replaces the lines by the pieces between '|' characters.
    void setTextWithBreaks(std::string_view text);
    void clear() { lines.clear(); }

    // The bubble with its tail pointing down at position, the speaker's
    // point; at least 51 units wide. Nothing without lines.
    void render(Renderer const& renderer, Affine2 const& transform, Vector2 position, float scale, float alpha) const;

    std::vector<std::string> lines;
};
