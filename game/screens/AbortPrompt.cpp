/*
 * Draws the abort question with the list of controls under it and turns the two answers into a
 * result code. The caption has to be filled, as open does, before render shows anything: an empty
 * one suppresses the controls too. render places the caption and hands the height below it to
 * renderKeyHints, which sizes and centres its own box.
 */
#include "game/screens/AbortPrompt.h"

#include <algorithm>

namespace {

struct KeyHint {
    char const* key;
    char const* description;
};

constexpr KeyHint keyHints[] = {
    {"WASD OR ARROWS", "MOVE"}, {"MOUSE", "AIM / FIRE / TEAM SWITCH"}, {"SPACE", "GRENADE"}, {"E", "ENTER VEHICLE"},
    {"T", "TEAM SPLIT"},        {"TAB", "MISSION OBJECTIVES"},         {"ESC", "PAUSE"},
};

constexpr float ColumnGap = 12;

}

void AbortPrompt::open() { caption.setTextWithBreaks("ABORT MISSION?|Y / N"); }

int AbortPrompt::process(bool yes, bool no) const {
    if (yes)
        return 1;
    if (no)
        return 2;
    return 0;
}

void AbortPrompt::render(Renderer& renderer, Vector2 screenSize) const {
    if (caption.lines.empty())
        return;
    Vector2 const size = caption.size();
    // Dividing by 2.6 instead of 2 lifts the caption above the middle: one 80 high on a screen 600
    // high starts at 200.
    Vector2 const at{(screenSize.x - size.x) / 2, (screenSize.y - size.y) / 2.6f};
    caption.render(renderer, Affine2(), at, 1, 1);
    renderKeyHints(renderer, screenSize, at.y + size.y + 16);
}

void AbortPrompt::renderKeyHints(Renderer const& renderer, Vector2 screenSize, float top) const {
    float keyWidth = 0;
    float descriptionWidth = 0;
    // Both columns are measured before anything is drawn, because the widest key decides where the
    // descriptions start.
    for (KeyHint const& hint : keyHints) {
        keyWidth = std::max(keyWidth, ComicCaption::textWidth(hint.key));
        descriptionWidth = std::max(descriptionWidth, ComicCaption::textWidth(hint.description));
    }
    float const step = ComicCaption::lineStep();
    Vector2 const inner{keyWidth + ColumnGap + descriptionWidth, float(std::size(keyHints)) * step};
    // The 16 is a margin of 8 on both sides, the same 8 by which the text is moved in from x and
    // top.
    float const x = (screenSize.x - inner.x - 16) / 2;
    ComicCaption::renderBox(renderer, Affine2(), {x, top}, inner, 1, 1);

    float y = top + 8;
    for (KeyHint const& hint : keyHints) {
        ComicCaption::drawText(hint.key, {x + 8, y});
        ComicCaption::drawText(hint.description, {x + 8 + keyWidth + ColumnGap, y});
        y += step;
    }
}
