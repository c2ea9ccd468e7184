#pragma once

#include "Common/Affine2.h"
#include "Common/Vector2.h"

#include <string>
#include <string_view>
#include <vector>

class Renderer;

// The rectangular comic caption box: hints, scene captions, prompts and the
// objectives. It keeps only its lines; where and how large it is drawn is
// given on every draw. Its frame also goes alone around other content.
class ComicCaption {
public:
    // The caption frame around an inner area of size x scale whose top-left
    // corner is position + (8, 8) x scale; it looks at no lines.
    static void renderBox(Renderer const& renderer, Affine2 const& transform, Vector2 position, Vector2 size,
                          float scale, float alpha);

    // One line holding the whole text; '|' stays a character.
    void setText(std::string text);
    // Replaces the lines by the pieces between '|' characters.
    void setTextWithBreaks(std::string_view text);
    void clear() { lines.clear(); }

    // The outer box, unscaled, measured with the world renderer's comic font:
    // the widest line and the lines' height plus the frame; (0, 0) without lines.
    Vector2 size() const;
    // The box with its outer top-left corner at position and the text inside;
    // nothing without lines.
    void render(Renderer const& renderer, Affine2 const& transform, Vector2 position, float scale, float alpha) const;

    // Text inside caption boxes, here and on the screens that draw their own
    // boxes: the world renderer's comic font at size 12, black, on the box
    // text layer.
    static float textWidth(std::string_view text);
    static float lineStep();
    static void drawText(std::string_view text, Vector2 topLeft);

    std::vector<std::string> lines;
};
