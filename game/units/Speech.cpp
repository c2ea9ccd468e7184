/*
 * Works out visibility and fade from the time the caller passes in, so it needs no update between
 * calls.
 */
#include "game/units/Speech.h"

#include "game/render/Renderer.h"

#include <algorithm>

void Speech::say(std::string_view text, float now, float seconds) {
    bubble.setTextWithBreaks(text);
    start = now;
    duration = seconds;
}

bool Speech::isShowing(float now) const {
    float s = now - start;
    return !bubble.lines.empty() && s >= 0 && s < duration;
}

void Speech::render(Affine2 const& view, Vector2 position, float now) const {
    if (!isShowing(now))
        return;
    float s = now - start;
    // With a duration of 2, the opacity is 0.5 at 0.06 s, 1 midway and 0.5 again at 1.89 s.
    float opacity = std::min(s / 0.12f, 1.0f) * std::min((duration - s) / 0.22f, 1.0f);
    bubble.render(renderer, view, position, 1.0f, opacity);
}
