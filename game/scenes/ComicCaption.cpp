#include "game/scenes/ComicCaption.h"

#include "Common/SpriteRenderer.h"
#include "game/data/Slices.h"
#include "game/shell/Globals.h"

#include <algorithm>

void ComicCaption::setText(std::string text) {
    lines.clear();
    lines.push_back(std::move(text));
}

void ComicCaption::setTextWithBreaks(std::string_view text) {
    lines.clear();
    size_t start = 0;
    while (true) {
        size_t bar = text.find('|', start);
        lines.emplace_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
}

void ComicCaption::renderBox(Renderer const&, Affine2 const& transform, Vector2 position, Vector2 size, float scale,
                             float alpha) {
    using namespace Slices::legacy;
    float s = scale;
    float x = position.x;
    float y = position.y;
    float w = size.x * s;
    float h = size.y * s;
    float edge = 8 * s;
    struct Piece {
        Slice const* slice;
        Vector2 at;
        Vector2 factors;
    } const pieces[9] = {
        {&caption_left_top_frame_0, {x, y}, {s, s}},
        {&caption_top_frame_0, {x + edge, y}, {w / 8, s}},
        {&caption_right_top_frame_0, {x + edge + w, y}, {s, s}},
        {&caption_left_frame_0, {x, y + edge}, {s, h / 4}},
        {&caption_inside_frame_0, {x + edge, y + edge}, {w / 8, h / 8}},
        {&caption_right_frame_0, {x + edge + w, y + edge}, {s, h / 4}},
        {&caption_left_bottom_frame_0, {x, y + edge + h}, {s, s}},
        {&caption_bottom_frame_0, {x + edge, y + edge + h}, {w / 8, s}},
        {&caption_right_bottom_frame_0, {x + edge + w, y + edge + h}, {s, s}},
    };
    float a = std::clamp(alpha, 0.0f, 1.0f);
    for (Piece const& piece : pieces) {
        Sprite sprite;
        sprite.transform = transform.translated(piece.at).scaled(piece.factors.x, piece.factors.y);
        sprite.slice = piece.slice;
        sprite.color = 0x00ffffffu | (uint32_t(a * 255) << 24);
        sprite.layer = 48;
        sprite.anchor = Left | Top;
        engine.sprites.draw(sprite);
    }
}
