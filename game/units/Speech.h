#pragma once

#include "Common/Affine2.h"
#include "Common/Vector2.h"
#include "game/scenes/ComicBubble.h"

#include <string_view>

// What a speaker is saying: its bubble, the game time the bubble appeared and
// how long it shows. Soldiers and impostors keep one each; the bubble fades
// in over 0.12 s and out over the last 0.22 s.
class Speech {
public:
    // '|' breaks lines.
    void say(std::string_view text, float now, float seconds);
    // The bubble disappears at once.
    void stop() { duration = 0; }
    // Whether the bubble shows at game time now.
    bool isShowing(float now) const;
    // The bubble with its tail at the speaker's point, at scale 1, while it shows.
    void render(Affine2 const& view, Vector2 position, float now) const;

    ComicBubble bubble;
    float start = -10;
    float duration = 0;
};
